// Keyboard play: the arrows slide tiles, Space and Enter drop the waiting tile.
#include "app/form1.h"
#include "board/directions.h"
#include "game/schedule.h"

int TForm1::TileForArrow(int direction) const {
  // The arrow names the way the tile moves: the tile that moves left is right of the gap, the
  // one that moves up is below it.
  static constexpr int kSlideForArrow[4] = {2, 1, 0, 3};  // left, up, right, down
  if (direction < 0 || direction > 3 || Map[SpaceNo].No != -1) return -1;
  const int d = kSlideForArrow[direction];
  return isLegalDirection(d, SpaceNo) ? Map[slidingCell(d, SpaceNo)].No : -1;
}

bool TForm1::TileSlid() const {
  // Only real play charges the hint, once a question; a resumed question keeps its charge.
  const int charged = IsShowHint && !Renshu ? kHintCost : 0;
  return PanelMoveCount > charged;
}

void TForm1::BoardKeyDown(BoardKey key) {
  switch (key) {
    case BoardKey::Left:
    case BoardKey::Up:
    case BoardKey::Right:
    case BoardKey::Down:
      if (const int tile = TileForArrow(static_cast<int>(key)); tile >= 0) PanelMojiClick(tile);
      return;
    case BoardKey::Space:
      if (WaitingTileUp()) PanelMojiClick(OutPanelNo);
      return;
    case BoardKey::Enter:
      // Enter is also the key that sets a practice question, so a second press of it must never
      // judge a board nobody has touched: there it sets another question of the same count, as
      // it does in the count box, and in real play it waits for the first move.
      if (!WaitingTileUp()) return;
      if (TileSlid())
        PanelMojiClick(OutPanelNo);
      else if (Renshu && Kaitothu)
        EditRenshuLevelKeyDown(kEnterKeyCode);
      return;
  }
}
