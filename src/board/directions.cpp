/*
 * Turns a direction into cell arithmetic on the 4 by 4 board. wayOf holds the offset and the
 * opposite of each direction, and slidingCell, reverseDirection and isLegalDirection read it,
 * while clickRelation writes the same offsets out from the tile's side, so the two must change
 * together.
 */
#include "board/directions.h"

namespace {

struct Way {
  int step;  // from the gap to the tile that slides
  Direction reverse;
};

Way wayOf(Direction d) {
  switch (d) {
    case Direction::Right:
      return {-1, Direction::Left};
    case Direction::Up:
      return {+kColumns, Direction::Down};
    case Direction::Left:
      return {+1, Direction::Right};
    case Direction::Down:
      return {-kColumns, Direction::Up};
  }
  return {0, d};
}

}  // namespace

bool isLegalDirection(Direction d, int space) {
  // The tile must be on the board, and a sideways slide must not wrap round to another row.
  const int cell = slidingCell(d, space);
  const bool sideways = d == Direction::Right || d == Direction::Left;
  return cell >= 0 && cell < kCells && (!sideways || cell / kColumns == space / kColumns);
}

int slidingCell(Direction d, int space) {
  return space + wayOf(d).step;
}

Direction reverseDirection(Direction d) {
  return wayOf(d).reverse;
}

// The four offsets differ, so at most one test holds. Tile cell 3 and gap 4 give Right despite the
// row wrap; directionOf filters that with isLegalDirection.
std::optional<Direction> clickRelation(int tileCell, int space) {
  if (space == tileCell + 1) return Direction::Right;
  if (space == tileCell - kColumns) return Direction::Up;
  if (space == tileCell - 1) return Direction::Left;
  if (space == tileCell + kColumns) return Direction::Down;
  return std::nullopt;
}

// A corner has two legal directions, and the one chosen does not undo the slide that brought the
// gap there. Right moves the gap from 1 to 0; Left would take it straight back, so the answer is
// Up. Coming from 4 by Down, it is Left.
std::optional<Direction> cornerDirection(int space, Direction lastDirection) {
  using enum Direction;
  switch (space) {
    case 0:
      return lastDirection == Right ? Up : Left;
    case 3:
      return lastDirection == Left ? Up : Right;
    case 12:
      return lastDirection == Right ? Down : Left;
    case 15:
      return lastDirection == Left ? Down : Right;
    default:
      return std::nullopt;
  }
}
