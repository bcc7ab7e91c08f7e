#pragma once
// Cells 0..15 row by row. A direction names the tile that slides into the gap:
// 0 the tile left of the gap, 1 below it, 2 right of it, 3 above it.

#include <optional>

inline constexpr int kCells = 16;
inline constexpr int kColumns = 4;

// Whether direction d can be played with the gap on `space`.
bool isLegalDirection(int d, int space);

// The cell of the tile that slides in direction d, which becomes the new gap.
int slidingCell(int d, int space);

int reverseDirection(int d);

// The direction that would slide the tile on `tileCell` into the gap, by the first relation
// that holds (left, below, right, above), legal or not; nullopt when none holds.
std::optional<int> clickRelation(int tileCell, int space);

// On a corner cell the scramble direction is fixed by the last direction; -1 elsewhere.
int cornerDirection(int space, int lastDirection);
