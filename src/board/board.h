#pragma once
// The board as a value: which tile stands on each cell, the gap, the waiting tile, and the
// question's starting arrangement and scramble history. The fields carry the game's own names,
// which the saved files use too. Each operation takes a board and returns the board after the
// step; none of them draws anything.

#include <array>
#include <cstdint>
#include <optional>

#include "board/directions.h"

// The scramble history holds this many moves, so no question is scrambled with more.
inline constexpr int kMaxLevel = 101;

// One board cell: where it is drawn (board coordinates) and the tile on it, -1 on the gap.
struct TMapRec {
  double X = 0;
  double Y = 0;
  std::int32_t No = 0;
};

struct Board {
  std::array<TMapRec, kCells> Map{};
  int SpaceNo = 0;     // cell of the gap
  int OutPanelNo = 0;  // the waiting tile
  // The waiting tile is lifted above the board: not yet dropped into the gap.
  bool OutPanelUp = false;
  std::array<int, kCells> ShutudaiPanelNo{};  // the starting arrangement, -1 on the gap
  // Scramble move k slid tile MovePanelNo[k] out of cell OldSpaceNo[k], which became the gap.
  std::array<int, kMaxLevel> MovePanelNo{};
  std::array<int, kMaxLevel> OldSpaceNo{};
  Direction OldHoko = Direction::Right;  // the last scramble move; kept from question to question
};

// The tile that slides in direction d; -1 when d is not legal or the board has no gap.
int tileFor(const Board& b, Direction d);

// The legal direction that slides `tile` into the gap, by the first relation that holds;
// nullopt for the waiting tile, a tile not beside the gap, a row wrap or a board without gap.
std::optional<Direction> directionOf(const Board& b, int tile);

// The tile for d (legal) slides into the gap.
[[nodiscard]] Board slide(Board b, Direction d);

// The same slide made while the question is being set: recorded as scramble move `step`.
[[nodiscard]] Board scrambleStep(Board b, Direction d, int step);

// Every tile home, then `tile` lifted above the board: its cell is the gap.
[[nodiscard]] Board lift(Board b, int tile);

// The waiting tile drops onto `cell`, which becomes SpaceNo. A tile standing there takes the
// place the waiting tile came from, so the board stays whole even for a replay whose history
// does not fit it.
[[nodiscard]] Board drop(Board b, int cell);

// Back to the starting arrangement, the waiting tile above the board again.
[[nodiscard]] Board restart(Board b);

// Scramble move k undone: its tile goes back to the cell it left. A tile standing there (a
// history that does not fit the board) changes places with it.
[[nodiscard]] Board replayStep(Board b, int k);
