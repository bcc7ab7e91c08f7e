// Keyboard play: the arrows slide tiles, Space and Enter drop the waiting tile.
#include "app/form1.h"
#include "board/board.h"

void TForm1::BoardKeyDown(BoardKey key) {
  // Behind the title picture nothing is played: a key pressed to get past it would judge a
  // question nobody has seen. (A click on the waiting tile stays possible there, as designed.)
  if (Title) return;
  if (!BoardTakesMoves()) {
    RefuseOnFinishedBoard();
    return;
  }
  if (const Direction* arrow = std::get_if<Direction>(&key)) {
    if (const int tile = tileFor(Ban, *arrow); tile >= 0) PanelMojiClick(tile);
    return;
  }
  switch (std::get<DropKey>(key)) {
    case DropKey::Space:
      if (WaitingTileUp()) PanelMojiClick(Ban.OutPanelNo);
      return;
    case DropKey::Enter:
      // Enter is also the key that sets a practice question, so a second press of it must never
      // judge a board nobody has touched: there it sets another question of the same count, as
      // it does in the count box, and in real play it waits for the first move.
      if (!WaitingTileUp()) return;
      if (TileSlid())
        PanelMojiClick(Ban.OutPanelNo);
      else if (Renshu && Kaitothu)
        EditRenshuLevelKeyDown(ui::Key::Enter);
      return;
  }
}
