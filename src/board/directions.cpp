#include "board/directions.h"

namespace {

constexpr int kStep[4] = {-1, +kColumns, +1, -kColumns};

}  // namespace

bool isLegalDirection(int d, int space) {
  switch (d) {
    case 0:
      return space % kColumns != 0;
    case 1:
      return space <= kCells - kColumns - 1;
    case 2:
      return space % kColumns != kColumns - 1;
    case 3:
      return space >= kColumns;
    default:
      return false;
  }
}

int slidingCell(int d, int space) {
  return space + kStep[d];
}

int reverseDirection(int d) {
  return d + 2 < 4 ? d + 2 : d - 2;
}

std::optional<int> clickRelation(int tileCell, int space) {
  if (space == tileCell + 1) return 0;
  if (space == tileCell - kColumns) return 1;
  if (space == tileCell - 1) return 2;
  if (space == tileCell + kColumns) return 3;
  return std::nullopt;
}

int cornerDirection(int space, int lastDirection) {
  switch (space) {
    case 0:
      return lastDirection == 0 ? 1 : 2;
    case 3:
      return lastDirection == 2 ? 1 : 0;
    case 12:
      return lastDirection == 0 ? 3 : 2;
    case 15:
      return lastDirection == 2 ? 3 : 0;
    default:
      return -1;
  }
}
