// Judging a finished board, the end of a game and the flashing new-record badge.
#include "app/form1.h"
#include "app/texts.h"
#include "board/judge.h"
#include "game/achievement.h"
#include "game/schedule.h"

namespace {
constexpr int kMarkDelayMs = 500;
constexpr int kRecordPauseMs = 200;
constexpr int kFlashIntervalMs = 700;
constexpr int kTickIntervalMs = 1000;
constexpr int kFlashSteps = 5;
// Lies past kFlashSteps, so FlashStep returns at once when no record was set.
constexpr int kNoFlash = 6;
constexpr ui::Argb kFlashOn = 0xFF7FFF00;
constexpr ui::Argb kFlashOff = 0xFFF0FFFF;
}  // namespace

// Drops the waiting tile, judges the rows, then saves and records the result and shows the
// answers. Judging stays true through the event pump and the half-second pause, so handlers that
// test it ignore input delivered there.
void TForm1::Hantei() {
  Judging = true;
  Kaitothu = false;
  BtnRepeat.enabled = false;
  BtnHint.enabled = false;
  Ban = drop(Ban, Ban.SpaceNo);
  LayTiles();

  std::array<int, 16> cells{};
  for (int c = 0; c < 16; ++c) cells[c] = Ban.Map[c].No;
  const Judgement j = judgeBoard(cells, Mondai);
  for (int r = 0; r < 4; ++r)
    LblHantei[r]->text = j.rowIdiom[r] >= 0 ? texts::kMarkRight : texts::kMarkWrong;
  for (int k = 0; k < 4; ++k)
    if (j.sideTextSlot[k] >= 0) PanelHint[k].y = SideTextSlotY(j.sideTextSlot[k]);

  host_.processEvents();
  host_.sleep(kMarkDelayMs);
  for (ui::Label* l : LblHantei) l->visible = true;
  Judging = false;

  if (j.rights == 4) {
    StageClear = true;
    // GameClearStep sets Stage to 0, so the test after it skips the ordinary fanfare and picture
    // for a cleared game; practice shows them whatever Stage holds.
    if (!Renshu && Stage == kStages) GameClearStep();
    if (Renshu || Stage != 0) {
      PlayEffect(QStringLiteral("fanfare4.wav"));
      ShowResultImage(QStringLiteral("seikai.png"));
    }
  } else {
    PlayEffect(QStringLiteral("ending1.wav"));
    ShowResultImage(QStringLiteral("fuseikai.png"));
  }
  // The game-clear picture stays: a countdown left from the stage before must not hide it.
  ImgTitleShowCount = GameClear ? 0 : 1;
  // Indexed by idiom in Mondai, not by row: if row 0 holds idiom 2, rowRight[2] becomes true.
  std::array<bool, 4> rowRight{};
  for (int r = 0; r < 4; ++r)
    if (j.rowIdiom[r] >= 0) rowRight[j.rowIdiom[r]] = true;
  bool saveFailed = false;
  if (!Renshu) {
    FileSaving = true;
    SetDataRec();
    saveFailed = !SaveRecord();
    FileSaving = false;
  }
  // A question judged behind the title picture was never seen: 熟語帳 would serve its idioms
  // back as missed.
  if (!Title) RecordQuestion(rowRight, saveFailed);
  if (!IsShowHint) {
    IsShowHint = true;
    for (int k = 0; k < 16; ++k) ShowMoji(k, true);
  }
  ShowSeikai();
}

// Slot 0 starts 5 below the group box. With the box at 10 and 40 high, and hints 30 high, slot 2
// is at 60 + 40 + 10 + 5 = 115.
double TForm1::SideTextSlotY(int slot) const {
  return slot * PanelHint[0].height + GroupBoxRenshu.height + GroupBoxRenshu.y + 5;
}

void TForm1::GameClearStep() {
  PlayEffect(QStringLiteral("fanfare5.wav"));
  GameClear = true;
  DataRec1.GameClear = true;
  ShowResultImage(QStringLiteral("GameClear.png"));
  BtnKaito.enabled = false;
  Stage = 0;
  const int g = Kyu;
  recordFinishedGame(Seiseki, g, TotalCount, host_.now());
  // An equal total is no record. HighScore is indexed by grade from 1, the saved arrays from 0,
  // hence g - 1.
  if (TotalCount < HighScore[g]) {
    HighScore[g] = TotalCount;
    Seiseki.HighScore[g - 1] = TotalCount;
    DataRec1.HighScore[g - 1] = HighScore[g];
    RectNewRecord.visible = true;
    BringToFront(RectNewRecord);
    HighScoreFlashCount = 0;
    BtnShutudai.enabled = false;
    host_.sleep(kRecordPauseMs);
    Timer1.interval = kFlashIntervalMs;
    Timer1.enabled = true;
  } else {
    HighScoreFlashCount = kNoFlash;
    LblHelp.text = texts::kHelpChooseGrade;
  }
}

// Counts 0 to 4 paint on, off, on, off, on. Five toggles would leave a visible total hidden, so
// the last step shows it explicitly and restores the button and the one-second interval.
void TForm1::FlashStep() {
  if (HighScoreFlashCount >= kFlashSteps) return;
  RectNewRecord.fill = HighScoreFlashCount % 2 == 0 ? kFlashOn : kFlashOff;
  LblTotalCount.visible = !LblTotalCount.visible;
  if (++HighScoreFlashCount < kFlashSteps) return;
  LblTotalCount.visible = true;
  BtnShutudai.enabled = true;
  LblHelp.text = texts::kHelpChooseGrade;
  Timer1.interval = kTickIntervalMs;
}
