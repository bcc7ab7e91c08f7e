// The one timer: the title phase, the new-record flash, the answer replay and the countdown
// that hides a result picture.
#include "app/form1.h"

namespace {
constexpr int kTitleTicks = 3;
constexpr int kResultPictureTicks = 5;
}  // namespace

void TForm1::Timer1Timer() {
  if (Title) {
    // A key press can drop the waiting tile behind the title picture; the resume step must not
    // replace the board while that judgement is still running. Past the last tick the title is
    // ending: the resume question is open and its message box delivers ticks too.
    if (Judging || TitleCount >= kTitleTicks) return;
    if (++TitleCount < kTitleTicks) return;
    EndTitle();
    return;
  }
  if (GameClear) {
    FlashStep();
  } else if (KaitoShowing) {
    if (KaitoStep()) return;
  }
  ResultPictureCountdown();
}

void TForm1::EndTitle() {
  // The title phase lasts until the saved files have been read and the player has answered the
  // resume question: a judgement or a close that its message box delivers must not save the
  // start-up state, with empty achievements, over the saved game.
  const bool restored = ResumeStep();
  Title = false;
  HideResultPicture();
  ImgLogo.visible = false;
  ImgLogo.exists = false;
  GroupBoxRenshu.enabled = true;
  ComboBoxKyu.enabled = true;
  LblStage.visible = true;
  for (ui::Button* b : {&BtnShutudai, &BtnKaito, &BtnSeiseki, &BtnTuikaMondai, &BtnHelp})
    b->enabled = true;
  // A key press may have judged the first question behind the title picture: no hint for it then.
  if (!restored && Kaitothu) BtnHint.enabled = true;
}

void TForm1::ResultPictureCountdown() {
  if (ImgTitleShowCount <= 0) return;
  if (++ImgTitleShowCount > kResultPictureTicks) {
    HideResultPicture();
    ImgTitleShowCount = 0;
  }
}

void TForm1::ImgTitleMouseEnter() {
  if (!WaitingTileUp()) HideResultPicture();
}

void TForm1::ImgTitleClick() {
  ImgTitleMouseEnter();
}
