#include "board/directions.h"

bool isLegalDirection(Direction d, int space) {
  switch (d) {
    case Direction::Right:
      return space % kColumns != 0;
    case Direction::Up:
      return space <= kCells - kColumns - 1;
    case Direction::Left:
      return space % kColumns != kColumns - 1;
    case Direction::Down:
      return space >= kColumns;
  }
  return false;
}

int slidingCell(Direction d, int space) {
  switch (d) {
    case Direction::Right:
      return space - 1;
    case Direction::Up:
      return space + kColumns;
    case Direction::Left:
      return space + 1;
    case Direction::Down:
      return space - kColumns;
  }
  return space;
}

Direction reverseDirection(Direction d) {
  switch (d) {
    case Direction::Right:
      return Direction::Left;
    case Direction::Up:
      return Direction::Down;
    case Direction::Left:
      return Direction::Right;
    case Direction::Down:
      return Direction::Up;
  }
  return d;
}

std::optional<Direction> clickRelation(int tileCell, int space) {
  if (space == tileCell + 1) return Direction::Right;
  if (space == tileCell - kColumns) return Direction::Up;
  if (space == tileCell - 1) return Direction::Left;
  if (space == tileCell + kColumns) return Direction::Down;
  return std::nullopt;
}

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
