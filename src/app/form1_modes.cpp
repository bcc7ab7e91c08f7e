// Real and practice modes, grades and stages: what the next question is.
#include "app/form1.h"
#include "app/texts.h"
#include "game/schedule.h"

namespace {
constexpr int kTickIntervalMs = 1000;

// An input method may type the count in full-width digits (５): they are the same number. Other
// full-width signs stay as typed, so the count's other rules still refuse them.
QString halfWidthDigits(QString text) {
  for (QChar& c : text)
    if (c >= QChar(0xFF10) && c <= QChar(0xFF19)) c = QChar(u'0' + (c.unicode() - 0xFF10));
  return text;
}
}  // namespace

void TForm1::BtnShutudaiClick() {
  if (FileSaving || Judging) return;
  LblHelp.text = texts::kHelpArrange;
  if (Shutudaithu || KaitoShowing || Level <= 0) return;
  PanelMoveCount = 0;
  ShowMoveCount();
  ShowHighScore();
  BtnRepeat.enabled = false;
  BtnSeiseki.enabled = false;
  Kaitothu = false;
  GiveUp = false;
  if (StageClear) {
    StageClear = false;
    if (!Renshu) AdvanceStage();
  }
  if (!Renshu) LblStage.text = texts::stageCaption(Stage);
  Shutudai();
}

void TForm1::AdvanceStage() {
  if (GameClear) {
    GameClear = false;
    RectNewRecord.visible = false;
    TotalCount = 0;
    ShowTotalCount();
    LblTotalCount.visible = true;
  }
  if (Stage == 0) {
    Level = firstLevel(Kyu);
    ShowTotalCount();
  } else {
    Level = nextLevel(Kyu, Stage, Level);
  }
  ++Stage;
}

void TForm1::ComboBoxKyuClosePopup(int itemIndex) {
  // The list shows the grade in play: a pick that is refused puts it back.
  ComboBoxKyu.itemIndex = Kyu - 1;
  // The grade stays until the board is judged.
  if (Judging || itemIndex < 0 || itemIndex >= kGrades || itemIndex + 1 == Kyu) return;
  ComboBoxKyu.itemIndex = itemIndex;
  LeaveClearedGame();
  Kaitothu = false;
  Kyu = ComboBoxKyu.itemIndex + 1;
  Stage = 0;
  StageClear = true;
  TotalCount = 0;
  BtnHint.enabled = false;
  BtnRepeat.enabled = false;
  BtnKaito.enabled = false;
  BtnShutudaiClick();
}

void TForm1::LeaveClearedGame() {
  // A flash cut short never reaches its last step, which would give these back.
  if (!GameClear || HighScoreFlashCount >= 5) return;
  BtnShutudai.enabled = true;
  LblTotalCount.visible = true;
  Timer1.interval = kTickIntervalMs;
}

void TForm1::RadioButtonHonbanChange(bool honban) {
  // The mode stays until the board has been judged: the buttons keep showing it.
  if (Judging) return;
  RadioButtonHonban.checked = honban;
  RadioButtonRenshu.checked = !honban;
  if (honban)
    SwitchToHonban();
  else
    SwitchToRenshu();
}

void TForm1::SwitchToRenshu() {
  ComboBoxKyu.enabled = false;
  Renshu = true;
  Shutudaithu = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblStage, &LblTotalCount, &Image1,
                                                            &LblHighScore, &Image2})
    c->visible = false;
  if (GameClear) {
    LeaveClearedGame();
    LblTotalCount.visible = false;
    GameClear = false;
    if (!Title) HideResultPicture();
    RectNewRecord.visible = false;
    TotalCount = 0;
    ShowTotalCount();
  }
  BtnHint.enabled = false;
  BtnKaito.enabled = false;
  BtnRepeat.enabled = false;
  if (!Title) ImgTitle.visible = false;
  HideRowMarks();
  SetDataRec();
  SaveRecord();
  Kaitothu = false;
  LblHelp.text = texts::kHelpPractice;
  Level = 0;
  EditRenshuLevel.visible = true;
  EditRenshuLevel.enabled = true;
  BringToFront(EditRenshuLevel);
  EditRenshuLevel.text.clear();
  ++EditRenshuLevel.focusRequests;
}

void TForm1::SwitchToHonban() {
  BtnKaito.enabled = false;
  ComboBoxKyu.enabled = true;
  Renshu = false;
  Kaitothu = false;
  Shutudaithu = false;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LblStage, &LblTotalCount, &Image1,
                                                            &LblHighScore, &Image2})
    c->visible = true;
  EditRenshuLevel.visible = false;
  EditRenshuLevel.text.clear();
  if (!Title) ImgTitle.visible = false;
  HideRowMarks();
  LoadDataRec();
  // Showing restored hints pumps events: a switch back to practice delivered there has done its
  // own part, which the rest of this switch must not undo.
  if (Renshu) return;
  BtnKaito.enabled = true;
  LblHelp.text = Kaitothu ? texts::kHelpArrange : texts::kHelpPressShutudai;
}

void TForm1::EditRenshuLevelClick() {
  ++EditRenshuLevel.focusRequests;
  Kaitothu = false;
  BtnHint.enabled = false;
  BtnRepeat.enabled = false;
  BtnKaito.enabled = false;
  LblHelp.text = texts::kHelpPractice;
}

void TForm1::EditRenshuLevelKeyDown(ui::Key key) {
  if (key != ui::Key::Enter || !Renshu || Judging) return;
  bool ok = false;
  int n = halfWidthDigits(EditRenshuLevel.text).trimmed().toInt(&ok);
  if (!ok) n = 0;
  if (n <= 0 || n > kMaxPracticeMoves) {
    host_.showMessage(texts::kBadPracticeCount);
    Level = 0;
    return;
  }
  Level = n - 1;
  PanelMoveCount = 0;
  ShowMoveCount();
  Shutudai();
  LblHelp.text = texts::kHelpArrange;
}
