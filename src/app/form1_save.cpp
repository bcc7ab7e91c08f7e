// Saving the real-mode game and bringing it back.
#include <QDir>
#include <algorithm>

#include "app/form1.h"
#include "app/texts.h"
#include "game/record_check.h"
#include "game/schedule.h"

SavedIdioms TForm1::OldIdioms() const {
  return SavedIdioms{OldMondai, OldHintBun, OldYomigana};
}

void TForm1::SetDataRec() {
  DataRec1.Stage = Stage;
  DataRec1.StageClear = StageClear;
  DataRec1.GameClear = GameClear;
  DataRec1.GiveUp = GiveUp;
  DataRec1.Kaitothu = Kaitothu;
  DataRec1.Kyu = Kyu;
  DataRec1.Level = Level;
  for (int i = 0; i < 16; ++i) DataRec1.PanelNo[i] = Ban.Map[i].No;
  DataRec1.OutPanelNo = Ban.OutPanelNo;
  DataRec1.SpaceNo = Ban.SpaceNo;
  DataRec1.PanelMoveCount = PanelMoveCount;
  DataRec1.TotalCount = TotalCount;
  for (int g = 1; g <= kGrades; ++g) DataRec1.HighScore[g - 1] = HighScore[g];
  for (int i = 0; i < 16; ++i) DataRec1.ShutudaiPanelNo[i] = Ban.ShutudaiPanelNo[i];
  const int moves = std::clamp(Level, 0, kMaxLevel);
  for (int k = 0; k < moves; ++k) {
    DataRec3.MovePanelNo[k] = Ban.MovePanelNo[k];
    DataRec3.OldSpaceNo[k] = Ban.OldSpaceNo[k];
  }
  DataRec1.HintHyoji = HintsShown();
  for (int i = 0; i < 4; ++i) {
    DataRec1.ShutudaiNo[i] = ShutudaiNo[i];
    OldMondai[i] = Mondai[i];
    OldHintBun[i] = HintBun[i];
    OldYomigana[i] = Yomigana[i];
  }
}

bool TForm1::SaveRecord() {
  // Until the title phase ends the saved files have not been read: writing now would replace the
  // saved game and the achievements with the start-up state. A key press can drop the waiting
  // tile behind the title picture, and judging saves.
  if (Title) return true;
  const SavedIdioms idioms = OldIdioms();
  const SaveInput in{DataRec1, DataRec3, CheckBoxSound.checked, idioms, Seiseki};
  if (saveGame(DataFolda, in)) return true;
  host_.showMessage(texts::kSaveFailed.arg(QDir::toNativeSeparators(DataFolda)));
  return false;
}

bool TForm1::ResumeStep() {
  bool restored = false;
  const LoadedGame saved = loadGame(DataFolda, DataRec1, DataRec3, Seiseki);
  if (saved.hasRecord1) {
    const auto totals = readableBestTotals(saved.rec1, saved.rec1Bytes);
    for (int g = 1; g <= kGrades; ++g) HighScore[g] = totals[g - 1].value_or(HighScore[g]);
    ShowHighScore();
  }
  if (saved.hasGame) {
    CheckBoxSound.checked = saved.soundOn;
    const bool trusted = saved.rec1Bytes == kDataRec1Size && isTrustworthy(saved.rec1) &&
                         isTrustworthy(saved.rec3, saved.rec1.Level) && saved.hasIdioms;
    if (trusted) {
      TakeSavedGame(saved);
      if (!DataRec1.GameClear && host_.confirm(texts::kAskResume)) {
        // A tile dropped while the question was open was judged, and judging sets the records
        // from the board in play.
        TakeSavedGame(saved);
        LoadDataRec();
        RebuildUsedFlags();
        restored = true;
      }
    }
  }
  std::array<qint32, kGrades> presets{};
  for (int g = 1; g <= kGrades; ++g) presets[g - 1] = HighScore[g];
  if (saved.hasSeiseki) {
    Seiseki = sanitized(saved.seiseki, presets);
  } else {
    Seiseki.HighScore = presets;
  }
  return restored;
}

void TForm1::TakeSavedGame(const LoadedGame& saved) {
  DataRec1 = saved.rec1;
  DataRec3 = saved.rec3;
  OldMondai = saved.idioms.Mondai;
  OldHintBun = saved.idioms.HintBun;
  OldYomigana = saved.idioms.Yomigana;
}

void TForm1::RebuildUsedFlags() {
  ShutudaiSumi.fill(false);
  ShutudaiCount = 0;
  if (TuikaJukugos > 0) {
    TuikaShutudaiSumi.fill(false);
    TuikaShutudaiCount = 0;
  }
  for (int k = 0; k < 4; ++k) {
    const int n = ShutudaiNo[k];
    // A flag is counted once even if a damaged record names the same idiom twice: the
    // counts must stay in step with the flags or the choice of idioms could run off the end.
    if (n < Jukugos) {
      if (!ShutudaiSumi[n]) ++ShutudaiCount;
      ShutudaiSumi[n] = true;
      continue;
    }
    for (int i = 0; i < TuikaJukugos; ++i) {
      if (TuikaJukugoSL[i] != OldMondai[k] || TuikaShutudaiSumi[i]) continue;
      TuikaShutudaiSumi[i] = true;
      ++TuikaShutudaiCount;
    }
  }
}

void TForm1::LoadDataRec() {
  for (int i = 0; i < 4; ++i) {
    ShutudaiNo[i] = DataRec1.ShutudaiNo[i];
    Mondai[i] = OldMondai[i];
    HintBun[i] = OldHintBun[i];
    Yomigana[i] = OldYomigana[i];
    PanelHint[i].visible = false;
  }
  // A question judged behind the title picture leaves its marks: the restored board is not that
  // question.
  HideRowMarks();
  Stage = DataRec1.Stage;
  LblStage.text = texts::stageCaption(Stage);
  StageClear = DataRec1.StageClear;
  GameClear = DataRec1.GameClear;
  GiveUp = DataRec1.GiveUp;
  // A board without its gap has been judged: no question is being solved on it, whatever a
  // damaged record says.
  Kaitothu =
      DataRec1.Kaitothu && std::count(DataRec1.PanelNo.begin(), DataRec1.PanelNo.end(), -1) == 1;
  IsShowHint = false;
  if (GiveUp) {
    BtnHint.enabled = false;
    BtnRepeat.enabled = false;
    Kaitothu = false;
    LblHelp.text = texts::kHelpPressShutudaiResumed;
  } else if (Kaitothu) {
    BtnRepeat.enabled = false;
    BtnHint.enabled = !DataRec1.HintHyoji;
    LblHelp.text = texts::kHelpArrangeResumed;
  } else {
    BtnHint.enabled = false;
    BtnRepeat.enabled = false;
    LblHelp.text = texts::kHelpPressShutudaiResumed;
  }
  Kyu = DataRec1.Kyu;
  ComboBoxKyu.itemIndex = Kyu - 1;
  Level = DataRec1.Level;
  for (int i = 0; i < 16; ++i) Ban.Map[i].No = DataRec1.PanelNo[i];
  Ban.OutPanelNo = DataRec1.OutPanelNo;
  Ban.OutPanelUp = std::count(DataRec1.PanelNo.begin(), DataRec1.PanelNo.end(), -1) > 0;
  Ban.SpaceNo = DataRec1.SpaceNo;
  // The restored board replaces whatever a replay left on screen.
  SeikaiBan.reset();
  LayTiles();
  for (int t = 0; t < 16; ++t) ShowMoji(t, DataRec1.HintHyoji);
  // The tile colours follow the restored question, so judging it later keeps them right.
  IsShowHint = DataRec1.HintHyoji;
  PanelMoveCount = DataRec1.PanelMoveCount;
  // The record keeps no count of slides: a saved question's moves are its slides and, with the
  // hints shown, the hint's charge (only real play is saved).
  tileSlid_ = PanelMoveCount > (DataRec1.HintHyoji ? kHintCost : 0);
  ShowMoveCount();
  TotalCount = DataRec1.TotalCount;
  ShowTotalCount();
  for (int g = 1; g <= kGrades; ++g) HighScore[g] = DataRec1.HighScore[g - 1];
  ShowHighScore();
  for (int i = 0; i < 16; ++i) Ban.ShutudaiPanelNo[i] = DataRec1.ShutudaiPanelNo[i];
  const int moves = std::clamp(Level, 0, kMaxLevel);
  for (int k = 0; k < moves; ++k) {
    Ban.MovePanelNo[k] = DataRec3.MovePanelNo[k];
    Ban.OldSpaceNo[k] = DataRec3.OldSpaceNo[k];
  }
  // The hints come last: showing them pumps events, and a click, a grade change or a mode switch
  // delivered there must meet the restored game, not half of it (a click on the board that is
  // about to be replaced would be lost, a grade change would leave the restored question cleared).
  if (Kaitothu && DataRec1.HintHyoji) {
    StackSideTexts();  // meanings always return to their stacked places
    ShowHint();
  }
}
