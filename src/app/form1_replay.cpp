// Giving up with the answer replay, stopping it, and restarting a question.
#include "app/form1.h"
#include "app/texts.h"

namespace {
constexpr int kReplayIntervalMs = 1000;
}

void TForm1::BtnKaitoClick() {
  if (FileSaving || Judging) return;
  const bool open = Kaitothu;
  bool saveFailed = false;
  if (!Renshu && Kaitothu) {
    Kaitothu = false;
    GiveUp = true;
    FileSaving = true;
    SetDataRec();
    saveFailed = !SaveRecord();
    FileSaving = false;
  }
  // Giving up an open question misses all four of its idioms.
  if (open) RecordQuestion({}, saveFailed);
  BtnHint.enabled = false;
  ImgTitle.visible = false;
  if (KaitoShowing) {
    StopKaito();
    return;
  }
  StartKaito();
}

void TForm1::StartKaito() {
  KaitoShowing = true;
  BtnKaito.face.image = QStringLiteral("stop.png");
  Kaitothu = false;
  GiveUp = true;
  BtnRepeat.enabled = false;
  BtnSeiseki.enabled = false;
  HideRowMarks();
  GroupBoxRenshu.enabled = false;
  if (!Renshu) ComboBoxKyu.enabled = false;
  if (EditRenshuLevel.visible) EditRenshuLevel.enabled = false;
  // The replay plays on a board of its own; the board played stays as the player left it.
  SeikaiBan = restart(Ban);
  ResetShutudai();
  LblHelp.text = texts::kHelpReplaying;
  SeikaiMoveCount = 0;
  LblMoveCount.text = QStringLiteral("0");
  Timer1.interval = kReplayIntervalMs;
  Timer1.enabled = true;
}

bool TForm1::KaitoStep() {
  const int s = SeikaiMoveCount;
  const int level = std::clamp(Level, 0, kMaxLevel);
  // A question set while the replay ran (nothing lets it today) replays from its own start.
  if (!SeikaiBan) SeikaiBan = restart(Ban);
  if (s == level + 1) {
    FinishKaito();
    return true;
  }
  if (s <= level) LblMoveCount.text = QString::number(s);
  if (s >= 1) {
    PlayEffect(QStringLiteral("click.wav"));
    SeikaiBan = replayStep(*SeikaiBan, level - s);
    LayTiles();
  }
  SeikaiMoveCount = s + 1;
  return false;
}

void TForm1::FinishKaito() {
  KaitoShowing = false;
  LblMoveCount.text = QString::number(Level + 1);
  PlayEffect(QStringLiteral("click.wav"));
  SeikaiBan = drop(*SeikaiBan, SeikaiBan->OutPanelNo);  // into its home cell
  LayTiles();
  BtnKaito.face.image = QStringLiteral("kaito.png");
  GroupBoxRenshu.enabled = true;
  BtnSeiseki.enabled = true;
  if (Renshu)
    EditRenshuLevel.enabled = true;
  else
    ComboBoxKyu.enabled = true;
  LblHelp.text = ArrangePrompt();
  StackSideTexts();
  if (!IsShowHint) {
    IsShowHint = true;
    for (int k = 0; k < 16; ++k) ShowMoji(k, true);
  }
  ShowSeikai();
}

void TForm1::StopKaito() {
  KaitoShowing = false;
  BtnKaito.face.image = QStringLiteral("kaito.png");
  GroupBoxRenshu.enabled = true;
  BtnSeiseki.enabled = true;
  if (!IsShowHint) BtnHint.enabled = true;
  if (Renshu)
    EditRenshuLevel.enabled = true;
  else
    ComboBoxKyu.enabled = true;
  LblHelp.text = ArrangePrompt();
}

// The shown board has just gone back to the starting arrangement: its pictures follow.
void TForm1::ResetShutudai() {
  LayTiles();
  if (!Kaitothu) return;
  PanelMoveCount = 0;
  tileSlid_ = false;
  LblMoveCount.text = QStringLiteral("0");
}

void TForm1::BtnRepeatClick() {
  // A hint is one step (ShowHint): in its pump the board would go back to its start and the
  // hint's moves be charged to the fresh board after it.
  if (Judging) return;
  BtnRepeat.enabled = false;
  Ban = restart(Ban);
  ResetShutudai();
}
