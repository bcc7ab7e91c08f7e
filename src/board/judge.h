#pragma once
// Reading a finished board: which idiom each row spells and where the side texts go.

#include <QString>
#include <array>

struct Judgement {
  int rights = 0;                     // rows that spell an idiom
  std::array<int, 4> rowIdiom{};      // idiom spelled by each row, -1 for none
  std::array<int, 4> sideTextSlot{};  // slot of each idiom's side text, -1 where it stays
};

// The character tile t shows: character (t mod 4) + 1 of idiom t div 4; empty when too short.
QString tileCharacter(int tile, const std::array<QString, 4>& mondai);

// `cells` holds the tile on each cell (no gap). Rows are compared with the idioms in order,
// as exact strings; a row takes the first equal idiom, even when an earlier row took it.
Judgement judgeBoard(const std::array<int, 16>& cells, const std::array<QString, 4>& mondai);
