#pragma once
// Cells 0..15 row by row. A direction names the tile that slides into the gap by the way it
// moves: Right is the tile left of the gap, Up the one below it, Left the one right of it, Down
// the one above it. The numbers 0..3 are the game's own (OldHoko holds them); an arrow key
// slides the tile that moves its way.

#include <array>
#include <optional>

inline constexpr int kCells = 16;
inline constexpr int kColumns = 4;

enum class Direction { Right = 0, Up = 1, Left = 2, Down = 3 };

// In the order of their numbers, for walking all four.
inline constexpr std::array<Direction, 4> kDirections{Direction::Right, Direction::Up,
                                                      Direction::Left, Direction::Down};

// Whether direction d can be played with the gap on `space`.
bool isLegalDirection(Direction d, int space);

// The cell of the tile that slides in direction d, which becomes the new gap.
int slidingCell(Direction d, int space);

Direction reverseDirection(Direction d);

// The direction that would slide the tile on `tileCell` into the gap, by the first relation
// that holds (left, below, right, above), legal or not; nullopt when none holds.
std::optional<Direction> clickRelation(int tileCell, int space);

// On a corner cell the scramble direction is fixed by the last direction; nullopt elsewhere.
std::optional<Direction> cornerDirection(int space, Direction lastDirection);
