#include "game/record_check.h"

#include <algorithm>
#include <optional>

#include "board/directions.h"
#include "game/schedule.h"
#include "save/date_time.h"

namespace {

bool inRange(qint32 v, qint32 low, qint32 high) {
  return v >= low && v <= high;
}

// How often each tile 0..15 stands on the board and where the gap is; nullopt for a value
// outside -1..15 or a second gap.
struct BoardCount {
  std::array<int, kCells> tiles{};
  int gapCell = -1;
};

std::optional<BoardCount> countBoard(const std::array<qint32, kCells>& cells) {
  BoardCount count;
  for (int cell = 0; cell < kCells; ++cell) {
    const qint32 tile = cells[cell];
    if (!inRange(tile, -1, kCells - 1)) return std::nullopt;
    if (tile >= 0) {
      ++count.tiles[tile];
    } else if (count.gapCell >= 0) {
      return std::nullopt;
    } else {
      count.gapCell = cell;
    }
  }
  return count;
}

// Every tile once, except `missing` (-1: none) which is absent.
bool eachTileOnceExcept(const BoardCount& count, int missing) {
  for (int tile = 0; tile < kCells; ++tile) {
    if (count.tiles[tile] != (tile == missing ? 0 : 1)) return false;
  }
  return true;
}

// The board of a question in play: the waiting tile is off the board and the gap is at gapCell.
bool isLiveBoard(const std::array<qint32, kCells>& cells, qint32 outPanelNo, int gapCell) {
  const std::optional<BoardCount> count = countBoard(cells);
  return count && count->gapCell == gapCell && eachTileOnceExcept(*count, outPanelNo);
}

// A judged board: the waiting tile has been dropped into the gap.
bool isJudgedBoard(const std::array<qint32, kCells>& cells) {
  const std::optional<BoardCount> count = countBoard(cells);
  return count && count->gapCell < 0 && eachTileOnceExcept(*count, -1);
}

int gapOf(const std::array<qint32, kCells>& cells) {
  const auto* gap = std::find(cells.begin(), cells.end(), -1);
  return gap == cells.end() ? -1 : static_cast<int>(gap - cells.begin());
}

// Stage 0 lies between games and the next question starts one, so it goes with StageClear;
// clearing the last stage ends the game at stage 0, so that stage is never left cleared.
// Resumed otherwise, the next question would set a board that takes no clicks, or go on
// to an eleventh stage.
bool stageTrustworthy(const TDataRec1& rec) {
  if (rec.Stage == 0) return rec.StageClear;
  return inRange(rec.Stage, 1, kStages) && !(rec.Stage == kStages && rec.StageClear);
}

bool scalarsTrustworthy(const TDataRec1& rec) {
  return inRange(rec.Kyu, 1, kGrades) && stageTrustworthy(rec) &&
         inRange(rec.Level, 0, kMaxLevel) && inRange(rec.OutPanelNo, 0, kCells - 1) &&
         inRange(rec.SpaceNo, 0, kCells - 1) && rec.PanelMoveCount >= 0 && rec.TotalCount >= 0 &&
         std::all_of(rec.ShutudaiNo.begin(), rec.ShutudaiNo.end(),
                     [](qint32 n) { return n >= 0; }) &&
         std::all_of(rec.HighScore.begin(), rec.HighScore.end(), [](qint32 n) { return n > 0; });
}

bool boardsTrustworthy(const TDataRec1& rec) {
  // The drop puts the waiting tile on the gap's cell, and SpaceNo keeps naming that cell.
  const bool judged = isJudgedBoard(rec.PanelNo) && rec.PanelNo[rec.SpaceNo] == rec.OutPanelNo;
  // A board with its gap is a question being solved or one given up: resumed as anything else
  // it would take moves with its controls set for a finished question.
  const bool live =
      isLiveBoard(rec.PanelNo, rec.OutPanelNo, rec.SpaceNo) && (rec.Kaitothu || rec.GiveUp);
  const bool panels = live || judged;
  const int setGap = gapOf(rec.ShutudaiPanelNo);
  return panels && setGap >= 0 && isLiveBoard(rec.ShutudaiPanelNo, rec.OutPanelNo, setGap);
}

bool isSaneEntry(const TSeiseki& rec, int grade) {
  return rec.Tesu[grade] >= 0 && rec.HighScore[grade] > 0 && isDayCountInRange(rec.Kaiden[grade]);
}

}  // namespace

bool isTrustworthy(const TDataRec1& rec, int bytesRead) {
  return bytesRead >= kDataRec1Size && scalarsTrustworthy(rec) && boardsTrustworthy(rec);
}

std::array<std::optional<qint32>, 4> readableBestTotals(const TDataRec1& rec, int bytesRead) {
  std::array<std::optional<qint32>, 4> totals;
  for (int grade = 0; grade < 4; ++grade) {
    const int end = kDataRec1HighScoreOffset + (grade + 1) * static_cast<int>(sizeof(qint32));
    if (bytesRead >= end && rec.HighScore[grade] > 0) totals[grade] = rec.HighScore[grade];
  }
  return totals;
}

bool isTrustworthy(const TDataRec3& rec, int level) {
  const int count = std::clamp(level, 0, kMaxLevel);
  for (int k = 0; k < count; ++k) {
    if (!inRange(rec.MovePanelNo[k], 0, kCells - 1) || !inRange(rec.OldSpaceNo[k], 0, kCells - 1)) {
      return false;
    }
  }
  return true;
}

TSeiseki sanitized(const TSeiseki& rec, const std::array<qint32, 4>& fallbackHighScore) {
  TSeiseki out = rec;
  for (int grade = 0; grade < 4; ++grade) {
    if (isSaneEntry(rec, grade)) continue;
    out.Kaiden[grade] = 0.0;
    out.Tesu[grade] = 0;
    out.HighScore[grade] = fallbackHighScore[grade];
  }
  return out;
}
