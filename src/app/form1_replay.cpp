// Giving up with the answer replay, stopping it, and restarting a question.
#include "app/form1.h"
#include "app/texts.h"

namespace {
constexpr int kReplayIntervalMs = 1000;
}

void TForm1::BtnKaitoClick() {
  if (FileSaving || Judging) return;
  if (!Renshu && Kaitothu) {
    Kaitothu = false;
    GiveUp = true;
    FileSaving = true;
    SetDataRec();
    SaveRecord();
    FileSaving = false;
  }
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
  ResetShutudai();
  LblHelp.text = texts::kHelpReplaying;
  SeikaiMoveCount = 0;
  LblMoveCount.text = QStringLiteral("0");
  Timer1.interval = kReplayIntervalMs;
  Timer1.enabled = true;
}

bool TForm1::KaitoStep() {
  const int s = SeikaiMoveCount;
  const int level = std::clamp(Level, 0, static_cast<int>(MovePanelNo.size()));
  if (s == level + 1) {
    FinishKaito();
    return true;
  }
  if (s <= level) LblMoveCount.text = QString::number(s);
  if (s >= 1) {
    PlayEffect(QStringLiteral("click.wav"));
    const int k = level - s;
    const TMapRec& cell = Map[OldSpaceNo[k]];
    PlaceTileControl(MovePanelNo[k], cell.X, cell.Y);
  }
  SeikaiMoveCount = s + 1;
  return false;
}

void TForm1::FinishKaito() {
  KaitoShowing = false;
  LblMoveCount.text = QString::number(Level + 1);
  PlayEffect(QStringLiteral("click.wav"));
  PlaceTileControl(OutPanelNo, Map[OutPanelNo].X, Map[OutPanelNo].Y);
  BtnKaito.face.image = QStringLiteral("kaito.png");
  GroupBoxRenshu.enabled = true;
  BtnSeiseki.enabled = true;
  if (Renshu)
    EditRenshuLevel.enabled = true;
  else
    ComboBoxKyu.enabled = true;
  LblHelp.text = texts::kHelpArrange;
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
  LblHelp.text = texts::kHelpArrange;
}

void TForm1::ResetShutudai() {
  PlaceTileControl(OutPanelNo, 0, WaitingY());
  for (int i = 0; i < 16; ++i) {
    const int tile = ShutudaiPanelNo[i];
    if (tile != -1) PlaceTileControl(tile, Map[i].X, Map[i].Y);
  }
  if (!Kaitothu) return;
  PanelMoveCount = 0;
  LblMoveCount.text = QStringLiteral("0");
}

void TForm1::BtnRepeatClick() {
  BtnRepeat.enabled = false;
  ResetShutudai();
  for (int i = 0; i < 16; ++i) {
    Map[i].No = ShutudaiPanelNo[i];
    if (Map[i].No == -1) SpaceNo = i;
  }
}
