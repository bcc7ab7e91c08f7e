// Hints (meanings, tiles coloured by idiom) and the answer captions beside the board.
#include "app/form1.h"
#include "game/schedule.h"

void TForm1::BtnHintClick() {
  if (Shutudaithu || Judging) return;
  BtnHint.enabled = false;
  ShowHint();
  if (Renshu) return;
  PanelMoveCount += kHintCost;
  ShowMoveCount();
  TotalCount += kHintCost;
  ShowTotalCount();
}

void TForm1::ShowHint() {
  IsShowHint = true;
  if (WaitingTileUp()) StackSideTexts();
  if (HintsShown()) return;
  for (int k = 0; k < 16; ++k) ShowMoji(k, true);
  // Like judging, a hint is one step to the player: a new question, a grade change or a mode
  // switch that this pump delivers is ignored, or the meanings would be shown over another
  // question and its ten moves charged to it.
  const bool judging = Judging;
  Judging = true;
  host_.processEvents();
  Judging = judging;
  for (int i = 0; i < 4; ++i) {
    PanelHint[i].text = HintBun[i];
    PanelHint[i].visible = true;
  }
}

void TForm1::ShowSeikai() {
  for (int i = 0; i < 4; ++i) {
    PanelHint[i].text =
        Yomigana[i] + QLatin1Char(' ') + Mondai[i] + QStringLiteral("\r\n") + HintBun[i];
    PanelHint[i].visible = true;
  }
}

void TForm1::StackSideTexts() {
  for (int i = 0; i < 4; ++i) PanelHint[i].y = SideTextSlotY(i);
}
