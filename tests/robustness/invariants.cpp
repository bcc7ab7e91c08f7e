/*
 * Checks a game's form against the rules its state must keep and returns the broken ones as lines
 * of text, so an empty list means no fault was found. The functions only read the form and gather
 * their findings in a Faults object. Tests that prove an index valid come before the code that
 * uses it. The board checks work on tile numbers in which -1 is the gap. Which checks fit the
 * moment is up to the caller, who tells stateViolations whether an event is still running and
 * enabledViolations whether a practice question was set.
 */
#include "robustness/invariants.h"

#include <algorithm>
#include <array>

#include "app/form1.h"

namespace {

// Also the number of tiles: while a question is being solved, fifteen stand on the board and one
// waits above it.
constexpr int kBoardCells = 16;
// Space between the bottom edge of the waiting tile and the top of the board at y 0.
constexpr int kWaitingGap = 5;

// Collects faults: check(condition, text) records text() when the condition fails.
struct Faults {
  QStringList list;
  // The text is made only for a fault: the checks run after every event.
  template <typename Text>
  void check(bool ok, Text&& text) {
    if (!ok) list << text();
  }
};

// Both ends belong to the range.
bool inRange(int v, int low, int high) {
  return v >= low && v <= high;
}

// Tile numbers of `cells` (-1 = gap): nullopt-like false when a value is out of range, otherwise
// how often each tile stands there and how many gaps there are.
struct Count {
  bool inRange = true;
  std::array<int, kBoardCells> tiles{};
  int gaps = 0;
  // The last gap found, so it identifies the gap only when gaps is 1.
  int gapCell = -1;
};

template <typename Cells>
Count countCells(const Cells& cells) {
  Count c;
  for (int cell = 0; cell < kBoardCells; ++cell) {
    const int no = cells[cell];
    // Tested before counting because the number is used as an index into tiles. A bad value is
    // left out of both counts.
    if (!::inRange(no, -1, kBoardCells - 1)) {
      c.inRange = false;
    } else if (no < 0) {
      ++c.gaps;
      c.gapCell = cell;
    } else {
      ++c.tiles[no];
    }
  }
  return c;
}

// With missing = -1 no tile is excepted, so all sixteen must stand there exactly once. With
// missing = 15, tiles 0 to 14 must appear once and tile 15 not at all.
bool eachOnceExcept(const Count& c, int missing) {
  for (int t = 0; t < kBoardCells; ++t)
    if (c.tiles[t] != (t == missing ? 0 : 1)) return false;
  return true;
}

QString cellsText(const std::array<int, kBoardCells>& cells) {
  QStringList parts;
  for (int no : cells) parts << QString::number(no);
  return parts.join(QLatin1Char(' '));
}

std::array<int, kBoardCells> boardCells(const TForm1& f) {
  std::array<int, kBoardCells> cells{};
  for (int c = 0; c < kBoardCells; ++c) cells[c] = f.Ban.Map[c].No;
  return cells;
}

// Call it only for a live board: the cells' numbers and OutPanelNo are used as indices into
// PanelMoji without a further test.
void checkDrawing(const TForm1& f, Faults& faults) {
  for (int c = 0; c < kBoardCells; ++c) {
    const int no = f.Ban.Map[c].No;
    if (no < 0) continue;
    faults.check(f.PanelMoji[no].x == f.Ban.Map[c].X && f.PanelMoji[no].y == f.Ban.Map[c].Y, [&] {
      return QStringLiteral("tile %1 is not drawn on its cell %2").arg(no).arg(c);
    });
  }
  // A tile 60 high must wait at x 0 and y -65, which puts its bottom edge 5 above the board.
  const ui::Shape& waiting = f.PanelMoji[f.Ban.OutPanelNo];
  faults.check(waiting.x == 0 && waiting.y == -waiting.height - kWaitingGap, [&] {
    return QStringLiteral("the waiting tile is not at the waiting place while solving");
  });
}

// Tests the ranges only; whether the moves fit the board is for replayViolations. The clamp keeps
// the loop inside the history even when Level itself is wrong, which stateViolations reports.
void checkHistory(const TForm1& f, Faults& faults) {
  const int moves = std::clamp(f.Level, 0, static_cast<int>(f.Ban.MovePanelNo.size()));
  for (int k = 0; k < moves; ++k) {
    faults.check(inRange(f.Ban.MovePanelNo[k], 0, kBoardCells - 1) &&
                     inRange(f.Ban.OldSpaceNo[k], 0, kBoardCells - 1),
                 [&] { return QStringLiteral("scramble history entry %1 out of range").arg(k); });
  }
}

int setFlags(const QVector<bool>& flags) {
  return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// The lists of a pool run in parallel: one index gives an idiom, its meaning, its reading and its
// flag. A difference in length would pair the wrong entries. The counter must equal the number of
// flags set, so code that changes one has to change the other.
void checkPools(const TForm1& f, Faults& faults) {
  faults.check(f.JukugoSL.size() == f.Jukugos && f.ImiSL.size() == f.Jukugos &&
                   f.YomiSL.size() == f.Jukugos && f.ShutudaiSumi.size() == f.Jukugos,
               [&] { return QStringLiteral("the built-in pool's lists differ in length"); });
  faults.check(f.ShutudaiCount == setFlags(f.ShutudaiSumi), [&] {
    return QStringLiteral("ShutudaiCount %1 but %2 flags set")
        .arg(f.ShutudaiCount)
        .arg(setFlags(f.ShutudaiSumi));
  });
  faults.check(f.TuikaJukugoSL.size() == f.TuikaJukugos && f.TuikaImiSL.size() == f.TuikaJukugos &&
                   f.TuikaYomiSL.size() == f.TuikaJukugos &&
                   f.TuikaShutudaiSumi.size() == f.TuikaJukugos,
               [&] { return QStringLiteral("the added pool's lists differ in length"); });
  faults.check(f.TuikaShutudaiCount == setFlags(f.TuikaShutudaiSumi), [&] {
    return QStringLiteral("TuikaShutudaiCount %1 but %2 flags set")
        .arg(f.TuikaShutudaiCount)
        .arg(setFlags(f.TuikaShutudaiSumi));
  });
}

}  // namespace

// kyu must be 1 to 4 and stage 1 to 10, as neither is tested here. Grade 2, stage 3 reads
// kTable[1][2], which is 17.
int scheduledLevel(int kyu, int stage) {
  static constexpr int kTable[4][10] = {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                                        {16, 16, 17, 17, 18, 18, 19, 19, 20, 20},
                                        {21, 21, 22, 22, 23, 23, 24, 24, 25, 25},
                                        {26, 26, 27, 27, 28, 28, 29, 29, 30, 30}};
  return kTable[kyu - 1][stage - 1];
}

QStringList boardViolations(const TForm1& f) {
  Faults faults;
  const std::array<int, kBoardCells> cells = boardCells(f);
  const Count board = countCells(cells);
  faults.check(
      inRange(f.Ban.SpaceNo, 0, kBoardCells - 1) && inRange(f.Ban.OutPanelNo, 0, kBoardCells - 1),
      [&] {
        return QStringLiteral("SpaceNo %1 or OutPanelNo %2 out of range")
            .arg(f.Ban.SpaceNo)
            .arg(f.Ban.OutPanelNo);
      });
  if (!faults.list.isEmpty()) return faults.list;  // the rest would index out of range
  // A value out of range also makes the board neither live nor judged, so such a board gives two
  // faults; this one names the cause.
  faults.check(board.inRange, [&] {
    return QStringLiteral("a cell holds a tile out of range: %1").arg(cellsText(cells));
  });
  // Live means one gap, at SpaceNo, and every tile but the waiting one on the board. With SpaceNo
  // 5 and OutPanelNo 15, cell 5 holds -1 and the other cells hold tiles 0 to 14 in some order.
  const bool live =
      board.gaps == 1 && board.gapCell == f.Ban.SpaceNo && eachOnceExcept(board, f.Ban.OutPanelNo);
  // Judged means that the waiting tile has filled the gap: all sixteen tiles are on the board, and
  // SpaceNo still names the cell where the last one went in.
  const bool judged = board.gaps == 0 && eachOnceExcept(board, -1) &&
                      f.Ban.Map[f.Ban.SpaceNo].No == f.Ban.OutPanelNo;
  faults.check(live || judged, [&] {
    return QStringLiteral(
               "the board is neither live nor judged: %1 (gap %2, "
               "waiting %3)")
        .arg(cellsText(cells))
        .arg(f.Ban.SpaceNo)
        .arg(f.Ban.OutPanelNo);
  });
  // Cells run row by row, four to a row: cell 6 is at column 2, row 1, so X is two tile widths and
  // Y one tile height.
  for (int c = 0; c < kBoardCells; ++c) {
    faults.check(f.Ban.Map[c].X == f.PanelMoji[c].width * (c % 4) &&
                     f.Ban.Map[c].Y == f.PanelMoji[c].height * (c / 4),
                 [&] { return QStringLiteral("cell %1 is not at its place").arg(c); });
  }
  if (f.Kaitothu) {
    faults.check(live, [&] { return QStringLiteral("solving, but the board has no gap"); });
    // A board that is not live may hold numbers that do not index PanelMoji, so its drawing is not
    // looked at.
    if (live) checkDrawing(f, faults);
  }
  // The replay of a judged question starts from the starting arrangement, with the waiting tile
  // above the board again, and a stopped replay leaves it there.
  if (judged && !f.GiveUp) {
    // A waiting tile above the board has a negative y, so zero or more means it has come down.
    faults.check(f.PanelMoji[f.Ban.OutPanelNo].y >= 0, [&] {
      return QStringLiteral("the board is judged but the waiting tile is above it");
    });
  }
  // The starting arrangement must lack the same tile that waits now. Its gap is not compared with
  // SpaceNo, because slides move the gap away from where it started.
  std::array<int, kBoardCells> start{};
  std::copy(f.Ban.ShutudaiPanelNo.begin(), f.Ban.ShutudaiPanelNo.end(), start.begin());
  const Count set = countCells(start);
  faults.check(set.inRange && set.gaps == 1 && eachOnceExcept(set, f.Ban.OutPanelNo), [&] {
    return QStringLiteral("the starting arrangement is not whole: %1 (waiting %2)")
        .arg(cellsText(start))
        .arg(f.Ban.OutPanelNo);
  });
  checkHistory(f, faults);
  return faults.list;
}

// Pass false for betweenEvents while an event is still being handled. The guards may then be set
// and the controls may lag behind the state, so only the rules before the early return are
// checked.
QStringList stateViolations(const TForm1& f, bool betweenEvents) {
  Faults faults;
  faults.check(!(f.Shutudaithu && f.Kaitothu),
               [&] { return QStringLiteral("Shutudaithu and Kaitothu both set"); });
  // A replay implies a question that was given up and is no longer being solved; the reverse is
  // not required.
  faults.check(!f.KaitoShowing || (f.GiveUp && !f.Kaitothu),
               [&] { return QStringLiteral("the replay runs but the question is not given up"); });
  faults.check(!f.GameClear || f.Stage == 0,
               [&] { return QStringLiteral("GameClear at stage %1").arg(f.Stage); });
  faults.check(!(f.GameClear && f.Renshu),
               [&] { return QStringLiteral("GameClear in practice mode"); });
  faults.check(inRange(f.Kyu, 1, 4), [&] { return QStringLiteral("grade %1").arg(f.Kyu); });
  faults.check(inRange(f.Stage, 0, 10), [&] { return QStringLiteral("stage %1").arg(f.Stage); });
  faults.check(inRange(f.Level, 0, 101), [&] { return QStringLiteral("Level %1").arg(f.Level); });
  faults.check(f.PanelMoveCount >= 0 && f.TotalCount >= 0 && f.SeikaiMoveCount >= 0, [&] {
    return QStringLiteral("a negative count: %1 %2 %3")
        .arg(f.PanelMoveCount)
        .arg(f.TotalCount)
        .arg(f.SeikaiMoveCount);
  });
  // HighScore is indexed by the grade itself, so entry 0 is not checked. The drop-down further
  // down counts from 0 instead: grade 1 is item 0.
  for (int g = 1; g <= 4; ++g)
    faults.check(f.HighScore[g] > 0, [&] {
      return QStringLiteral("record of grade %1 is %2").arg(g).arg(f.HighScore[g]);
    });
  checkPools(f, faults);
  if (!betweenEvents) return faults.list;

  faults.check(!f.Shutudaithu && !f.FileSaving && !f.Judging && !f.PanelMoving,
               [&] { return QStringLiteral("a guard is still set after the event"); });
  faults.check(f.RadioButtonHonban.checked == !f.Renshu && f.RadioButtonRenshu.checked == f.Renshu,
               [&] { return QStringLiteral("the mode buttons do not show the mode"); });
  faults.check(f.ComboBoxKyu.itemIndex == f.Kyu - 1, [&] {
    return QStringLiteral("the drop-down shows grade %1 but the grade is %2")
        .arg(f.ComboBoxKyu.itemIndex + 1)
        .arg(f.Kyu);
  });
  return faults.list;
}

QStringList progressViolations(const TForm1& f) {
  Faults faults;
  // The range tests protect the table lookup in scheduledLevel. Stage 0 has no scheduled Level,
  // and in practice mode the schedule does not apply.
  if (!f.Renshu && inRange(f.Stage, 1, 10) && inRange(f.Kyu, 1, 4)) {
    faults.check(f.Level == scheduledLevel(f.Kyu, f.Stage), [&] {
      return QStringLiteral("grade %1 stage %2 has Level %3, the schedule says %4")
          .arg(f.Kyu)
          .arg(f.Stage)
          .arg(f.Level)
          .arg(scheduledLevel(f.Kyu, f.Stage));
    });
  }
  faults.check(f.Renshu || !f.Kaitothu || !f.StageClear, [&] {
    return QStringLiteral("a real-mode question is on while the stage counts as cleared");
  });
  return faults.list;
}

// Works through the phases in order: the title and the replay each settle their own buttons and
// return, so the rules after them need not allow for those phases. The caller must keep
// context.practiceQuestionSet up to date, as it is not derived from the form.
QStringList enabledViolations(const TForm1& f, const PlayContext& context) {
  Faults faults;
  const auto on = [&](const ui::Control& c, bool expected, const char* why) {
    faults.check(c.enabled == expected, [&] {
      return QStringLiteral("%1 should be %2: %3")
          .arg(c.name, expected ? QStringLiteral("on") : QStringLiteral("off"),
               QString::fromUtf8(why));
    });
  };
  if (f.Title) {
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.BtnShutudai, &f.BtnHint, &f.BtnKaito, &f.BtnSeiseki, &f.BtnTuikaMondai, &f.BtnHelp,
             &f.GroupBoxRenshu, &f.ComboBoxKyu})
      on(*c, false, "title phase");
    return faults.list;
  }
  on(f.BtnTuikaMondai, true, "never turned off after the title");
  on(f.BtnHelp, true, "never turned off after the title");
  on(f.GroupBoxRenshu, !f.KaitoShowing, "off only during the replay");
  on(f.BtnSeiseki, !f.KaitoShowing, "off only during the replay");
  on(f.ComboBoxKyu, !f.Renshu && !f.KaitoShowing, "real mode, not during the replay");
  faults.check(f.EditRenshuLevel.visible == f.Renshu,
               [&] { return QStringLiteral("the count box is shown exactly in practice mode"); });
  if (f.Renshu) on(f.EditRenshuLevel, !f.KaitoShowing, "off only during the replay");
  on(f.BtnShutudai, !(f.GameClear && f.HighScoreFlashCount < 5),
     "off only while the new record flashes");
  // This and the BtnRepeat rule go one way only: a button that is on needs its condition, but one
  // that is off is no fault here.
  if (f.BtnHint.enabled) {
    faults.check(!f.IsShowHint,
                 [&] { return QStringLiteral("BtnHint on while the hints are shown"); });
  }
  if (f.BtnRepeat.enabled) {
    faults.check(f.Kaitothu && f.PanelMoveCount > 0, [&] {
      return QStringLiteral("BtnRepeat on without a slide of the question being solved");
    });
  }
  if (f.KaitoShowing) {
    on(f.BtnHint, false, "replay");
    on(f.BtnRepeat, false, "replay");
    on(f.BtnKaito, true, "the answer button stops the replay");
    return faults.list;
  }
  // In real mode, with neither a game clear nor a question on, the state of BtnKaito is left
  // unchecked.
  if (!f.Renshu) {
    if (f.GameClear) on(f.BtnKaito, false, "off after a game clear");
    if (f.Kaitothu) on(f.BtnKaito, true, "real-mode question on");
    if (f.Kaitothu) on(f.BtnHint, !f.IsShowHint, "real-mode question on: until the hint is used");
  } else {
    on(f.BtnKaito, context.practiceQuestionSet, "practice: on once a count set a question");
    if (!context.practiceQuestionSet) on(f.BtnHint, false, "practice before a count");
  }
  return faults.list;
}

QStringList questionViolations(const TForm1& f) {
  Faults faults;
  for (int i = 0; i < 4; ++i) {
    const int n = f.ShutudaiNo[i];
    faults.check(n >= 0,
                 [&] { return QStringLiteral("idiom %1 has pool index %2").arg(i).arg(n); });
    // An index at or past Jukugos is accepted but not compared, since the built-in lists have no
    // entry for it.
    if (n < 0 || n >= f.Jukugos) continue;
    faults.check(
        f.Mondai[i] == f.JukugoSL[n] && f.HintBun[i] == f.ImiSL[n] && f.Yomigana[i] == f.YomiSL[n],
        [&] {
          return QStringLiteral("idiom %1 \"%2\" is not built-in idiom %3 \"%4\"")
              .arg(i)
              .arg(f.Mondai[i])
              .arg(n)
              .arg(f.JukugoSL[n]);
        });
  }
  return faults.list;
}

// Undoes the scramble from its last move to its first, starting from the arrangement the question
// began with, and expects the solved board. For one move of tile 14 with OldSpaceNo 14 and tile 15
// waiting, cell 14 starts as the gap and cell 15 holds tile 14. The undo puts tile 14 back on cell
// 14 and leaves the gap at cell 15.
QStringList replayViolations(const TForm1& f) {
  Faults faults;
  std::array<int, kBoardCells> cells{};
  std::copy(f.Ban.ShutudaiPanelNo.begin(), f.Ban.ShutudaiPanelNo.end(), cells.begin());
  const int level = std::clamp(f.Level, 0, static_cast<int>(f.Ban.MovePanelNo.size()));
  for (int k = level - 1; k >= 0; --k) {
    const int tile = f.Ban.MovePanelNo[k];
    const int to = f.Ban.OldSpaceNo[k];
    const auto* from = std::find(cells.begin(), cells.end(), tile);
    // The cell the tile returns to must be the gap at that point. The range test stands first
    // because cells[to] is read last. After a misfit the later steps would work on a wrong board,
    // so the first one ends the check.
    if (!inRange(to, 0, kBoardCells - 1) || from == cells.end() || cells[to] != -1) {
      faults.check(false, [&] {
        return QStringLiteral("undoing scramble move %1 does not fit the board").arg(k);
      });
      return faults.list;
    }
    cells[to] = tile;
    cells[from - cells.begin()] = -1;
  }
  // Solved means that each cell holds the tile of its own number, with the gap where the waiting
  // tile belongs.
  for (int c = 0; c < kBoardCells; ++c) {
    faults.check(cells[c] == (c == f.Ban.OutPanelNo ? -1 : c),
                 [&] { return QStringLiteral("the undone scramble leaves cell %1 wrong").arg(c); });
  }
  return faults.list;
}

QStringList drawingViolations(const TForm1& f) {
  constexpr ui::Argb kPlain = 0xFFFFF8DC;
  Faults faults;
  for (int t = 0; t < kBoardCells; ++t) {
    // Tile 6 belongs to idiom 1 and shows its character 2, both counted from 0. If an idiom is too
    // short, mid() gives an empty string and the tile must be blank.
    faults.check(f.TextMoji[t].text == f.Mondai[t / 4].mid(t % 4, 1),
                 [&] { return QStringLiteral("tile %1 shows the wrong character").arg(t); });
    // With the hints shown, the four tiles of an idiom share its colour; otherwise all tiles have
    // the plain one.
    const ui::Argb colour = f.IsShowHint ? f.PanelHintColor[t / 4] : kPlain;
    faults.check(f.TextMoji[t].fontColor == colour, [&] {
      return QStringLiteral("tile %1 is not in the colour IsShowHint (%2) gives")
          .arg(t)
          .arg(f.IsShowHint);
    });
  }
  return faults.list;
}
