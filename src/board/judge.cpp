/*
 * Rebuilds the text of each row from its tiles, looks it up among the four idioms, then gives the
 * side texts their slots. Matched idioms take the slot of their row first, and the others fill the
 * free slots from the top.
 */
#include "board/judge.h"

QString tileCharacter(int tile, const std::array<QString, 4>& mondai) {
  // Tile 6 shows the third character of the second idiom: 6 / 4 = 1, 6 % 4 = 2.
  return mondai[tile / 4].mid(tile % 4, 1);
}

namespace {

void placeSideTexts(Judgement& j, const std::array<bool, 4>& idiomUsed) {
  std::array<bool, 4> slotTaken{};
  j.sideTextSlot.fill(-1);
  for (int r = 0; r < 4; ++r) {
    if (j.rowIdiom[r] < 0) continue;
    // If two rows spell the same idiom, the later row's slot wins, though both slots count as
    // taken.
    j.sideTextSlot[j.rowIdiom[r]] = r;
    slotTaken[r] = true;
  }
  if (j.rights == 4) return;
  // If only row 2 is right and spells idiom 1, idioms 0, 2 and 3 get slots 0, 1 and 3.
  for (int k = 0; k < 4; ++k) {
    if (idiomUsed[k]) continue;
    for (int slot = 0; slot < 4; ++slot) {
      if (slotTaken[slot]) continue;
      j.sideTextSlot[k] = slot;
      slotTaken[slot] = true;
      break;
    }
  }
}

}  // namespace

Judgement judgeBoard(const std::array<int, 16>& cells, const std::array<QString, 4>& mondai) {
  Judgement j;
  std::array<bool, 4> idiomUsed{};
  for (int r = 0; r < 4; ++r) {
    QString row;
    for (int c = 4 * r; c < 4 * r + 4; ++c) row += tileCharacter(cells[c], mondai);
    j.rowIdiom[r] = -1;
    for (int k = 0; k < 4; ++k) {
      if (row != mondai[k]) continue;
      ++j.rights;
      j.rowIdiom[r] = k;
      idiomUsed[k] = true;
      break;
    }
  }
  placeSideTexts(j, idiomUsed);
  return j;
}
