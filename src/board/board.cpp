/*
 * Moves tiles by copying the board, changing the copy and returning it, so a caller must store the
 * result for a step to count. A question starts with lift, is mixed by scrambleStep and can be put
 * back by restart; drop sets the waiting tile in, and replayStep undoes the recorded moves, which
 * fit only when taken from the last to the first. SpaceNo must follow the gap through all of this.
 * After drop it names the waiting tile's cell.
 */
#include "board/board.h"

#include <algorithm>

namespace {

// Checks the cell as well as SpaceNo: after a drop SpaceNo still holds a valid cell, but a tile
// stands there and nothing may slide.
bool hasGap(const Board& b) {
  return b.SpaceNo >= 0 && b.SpaceNo < kCells && b.Map[b.SpaceNo].No == -1;
}

std::optional<int> cellOf(const Board& b, int tile) {
  for (int c = 0; c < kCells; ++c)
    if (b.Map[c].No == tile) return c;
  return std::nullopt;
}

}  // namespace

int tileFor(const Board& b, Direction d) {
  if (!hasGap(b) || !isLegalDirection(d, b.SpaceNo)) return -1;
  return b.Map[slidingCell(d, b.SpaceNo)].No;
}

std::optional<Direction> directionOf(const Board& b, int tile) {
  const std::optional<int> cell = cellOf(b, tile);
  // A tile of -1 would make cellOf find the gap itself, so negative tiles are refused here.
  if (!hasGap(b) || tile < 0 || !cell) return std::nullopt;
  const std::optional<Direction> d = clickRelation(*cell, b.SpaceNo);
  if (d && isLegalDirection(*d, b.SpaceNo)) return d;
  return std::nullopt;
}

// Expects a legal direction and does not check it. With the gap on 5, Right copies the tile from
// cell 4 to cell 5, then makes 4 the gap.
Board slide(Board b, Direction d) {
  const int from = slidingCell(d, b.SpaceNo);
  b.Map[b.SpaceNo].No = b.Map[from].No;
  b.SpaceNo = from;
  b.Map[from].No = -1;
  return b;
}

Board scrambleStep(Board b, Direction d, int step) {
  // Read before the slide, which leaves -1 on that cell. `step` must lie below kMaxLevel, the size
  // of both history arrays.
  const int tile = b.Map[slidingCell(d, b.SpaceNo)].No;
  b = slide(b, d);
  b.OldHoko = d;
  b.MovePanelNo[step] = tile;
  b.OldSpaceNo[step] = b.SpaceNo;
  return b;
}

Board lift(Board b, int tile) {
  for (int c = 0; c < kCells; ++c) b.Map[c].No = c;
  b.Map[tile].No = -1;
  b.SpaceNo = tile;
  b.OutPanelNo = tile;
  b.OutPanelUp = true;
  return b;
}

Board drop(Board b, int cell) {
  // The waiting tile comes from the gap while it is up, else from the cell it was dropped on.
  const std::optional<int> from = b.OutPanelUp ? b.SpaceNo : cellOf(b, b.OutPanelNo);
  if (from && *from != cell) b.Map[*from].No = b.Map[cell].No;
  b.Map[cell].No = b.OutPanelNo;
  b.SpaceNo = cell;
  b.OutPanelUp = false;
  return b;
}

Board restart(Board b) {
  for (int c = 0; c < kCells; ++c) {
    b.Map[c].No = b.ShutudaiPanelNo[c];
    if (b.Map[c].No == -1) b.SpaceNo = c;
  }
  b.OutPanelUp = true;
  return b;
}

Board replayStep(Board b, int k) {
  const int tile = b.MovePanelNo[k];
  const int to = b.OldSpaceNo[k];
  if (tile == b.OutPanelNo) return drop(b, to);
  const std::optional<int> from = cellOf(b, tile);
  if (!from) return b;
  std::swap(b.Map[*from].No, b.Map[to].No);
  // After the swap, the cell the tile came from may hold the gap or the dropped waiting tile.
  // SpaceNo follows either one, so the next step starts from the right cell.
  if (b.Map[*from].No == -1 || b.Map[*from].No == b.OutPanelNo) b.SpaceNo = *from;
  return b;
}
