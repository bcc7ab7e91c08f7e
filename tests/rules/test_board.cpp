// The board as a value: its operations, on boards written as they look.
#include <QtTest>

#include "board/board.h"
#include "support/fetch.h"

using namespace Qt::StringLiterals;

namespace {

// The question of every fixture: sixteen different characters, so each names one tile. Tile t is
// character t of this text, and its home is cell t.
const QString kTiles = u"一石二鳥温故知新臨機応変起承転結"_s;
const QChar kGap = u'・';

// A board written as its four rows, top first, joined by '/', with ・ on the gap. With a gap the
// waiting tile is the character missing from the board, and it is up; without one (a judged
// board) `waiting` names it and it lies on the gap's former cell, `space`.
Board boardFrom(const QString& rows, QChar waiting = {}, int space = -1) {
  const QString cells = QString(rows).remove(u'/');
  Q_ASSERT(cells.size() == kCells);
  Board b;
  QString missing = kTiles;
  for (int c = 0; c < kCells; ++c) {
    b.Map[c].No = cells[c] == kGap ? -1 : static_cast<int>(kTiles.indexOf(cells[c]));
    b.Map[c].X = 80.0 * (c % 4);
    b.Map[c].Y = 80.0 * (c / 4);
    if (cells[c] == kGap) b.SpaceNo = c;
    missing.remove(cells[c]);
  }
  b.OutPanelUp = cells.contains(kGap);
  b.OutPanelNo = static_cast<int>(kTiles.indexOf(b.OutPanelUp ? missing.at(0) : waiting));
  if (!b.OutPanelUp) b.SpaceNo = space;
  return b;
}

QString rowsOf(const Board& b) {
  QString text;
  for (int c = 0; c < kCells; ++c) {
    if (c > 0 && c % 4 == 0) text += u'/';
    text += b.Map[c].No >= 0 ? kTiles.at(b.Map[c].No) : kGap;
  }
  return text;
}

int tileOf(const QString& character) {
  return character.isEmpty() ? -1 : static_cast<int>(kTiles.indexOf(character));
}

// The board as a question: set from `start`, its starting arrangement recorded.
Board question(const QString& start) {
  Board b = boardFrom(start);
  for (int c = 0; c < kCells; ++c) b.ShutudaiPanelNo[c] = b.Map[c].No;
  return b;
}

}  // namespace

class BoardTest : public QObject {
  Q_OBJECT

 private slots:
  void noSlideOnAJudgedBoard() {
    const Board judged = boardFrom(u"一石二鳥/温故知新/臨機応変/起承転結"_s, u'故', 5);
    for (Direction d : kDirections) QCOMPARE(tileFor(judged, d), -1);
    QCOMPARE(directionOf(judged, tileOf(u"温"_s)), std::nullopt);
  }

  // Where the board stands after the tile that moves an arrow's way slid into the gap; "" where
  // no tile moves that way.
  void slideInADirection_data() {
    using enum Direction;
    QTest::addColumn<QString>("board");
    QTest::addColumn<Direction>("d");
    QTest::addColumn<QString>("after");
    const QString mid = u"一石二鳥/温・知新/臨機応変/起承転結"_s;
    QTest::newRow("right: the tile left of the gap")
        << mid << Right << u"一石二鳥/・温知新/臨機応変/起承転結"_s;
    QTest::newRow("up: the tile below") << mid << Up << u"一石二鳥/温機知新/臨・応変/起承転結"_s;
    QTest::newRow("left: the tile right of the gap")
        << mid << Left << u"一石二鳥/温知・新/臨機応変/起承転結"_s;
    QTest::newRow("down: the tile above")
        << mid << Down << u"一・二鳥/温石知新/臨機応変/起承転結"_s;
    QTest::newRow("right, gap in the first column")
        << u"一石二鳥/・故知新/臨機応変/起承転結"_s << Right << QString();
    QTest::newRow("left, gap in the last column")
        << u"一石二・/温故知新/臨機応変/起承転結"_s << Left << QString();
    QTest::newRow("up, gap in the bottom row")
        << u"一石二鳥/温故知新/臨機応変/起承・結"_s << Up << QString();
    QTest::newRow("down, gap in the top row")
        << u"一・二鳥/温故知新/臨機応変/起承転結"_s << Down << QString();
  }
  void slideInADirection() {
    QFETCH(QString, board);
    QFETCH(Direction, d);
    QFETCH(QString, after);
    const Board b = boardFrom(board);
    if (after.isEmpty()) {
      QCOMPARE(tileFor(b, d), -1);
      return;
    }
    // The tile that slid stands where the gap was.
    const int tile = tileOf(QString(after).remove(u'/').at(b.SpaceNo));
    QCOMPARE(tileFor(b, d), tile);
    const Board slid = slide(b, d);
    QCOMPARE(rowsOf(slid), after);
    QCOMPARE(slid.Map[slid.SpaceNo].No, -1);
    QCOMPARE(slid.OutPanelNo, b.OutPanelNo);
    QVERIFY(slid.OutPanelUp);
    QCOMPARE(directionOf(slid, tile), std::optional(reverseDirection(d)));
  }

  // The direction that slides a clicked tile; none for a tile away from the gap, a row wrap or
  // the waiting tile.
  void directionOfATile_data() {
    using enum Direction;
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<std::optional<Direction>>("d");
    const QString mid = u"一石二鳥/温・知新/臨機応変/起承転結"_s;
    QTest::newRow("left of the gap") << mid << u"温"_s << std::optional(Right);
    QTest::newRow("below") << mid << u"機"_s << std::optional(Up);
    QTest::newRow("right of the gap") << mid << u"知"_s << std::optional(Left);
    QTest::newRow("above") << mid << u"石"_s << std::optional(Down);
    QTest::newRow("diagonal") << mid << u"一"_s << std::optional<Direction>();
    QTest::newRow("two away") << mid << u"新"_s << std::optional<Direction>();
    QTest::newRow("the waiting tile") << mid << u"故"_s << std::optional<Direction>();
    QTest::newRow("row wrap: gap first, tile at the end of the row above")
        << u"一石二鳥/・故知新/臨機応変/起承転結"_s << u"鳥"_s << std::optional<Direction>();
    QTest::newRow("row wrap: gap last, tile at the start of the row below")
        << u"一石二・/温故知新/臨機応変/起承転結"_s << u"温"_s << std::optional<Direction>();
  }
  void directionOfATile() {
    QFETCH(QString, board);
    QFETCH(QString, tile);
    QCOMPARE(directionOf(boardFrom(board), tileOf(tile)), FETCHED(std::optional<Direction>, d));
  }

  // Lifting starts a question from the home arrangement, whatever the board held; the history
  // stays until the scramble writes over it.
  void lift_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("after");
    QTest::newRow("first tile") << u"一石二鳥/温故知新/臨機応変/起承転結"_s << u"一"_s
                                << u"・石二鳥/温故知新/臨機応変/起承転結"_s;
    QTest::newRow("from a played board") << u"石二・鳥/温故知新/臨機応変/起承転結"_s << u"知"_s
                                         << u"一石二鳥/温故・新/臨機応変/起承転結"_s;
    QTest::newRow("last tile") << u"一石二鳥/温故知新/臨機応変/起承転・"_s << u"結"_s
                               << u"一石二鳥/温故知新/臨機応変/起承転・"_s;
  }
  void lift() {
    QFETCH(QString, tile);
    Board before = boardFrom(FETCHED(QString, before));
    before.MovePanelNo[0] = 9;
    const Board after = ::lift(before, tileOf(tile));
    QCOMPARE(rowsOf(after), FETCHED(QString, after));
    QCOMPARE(after.OutPanelNo, tileOf(tile));
    QCOMPARE(after.SpaceNo, tileOf(tile));
    QVERIFY(after.OutPanelUp);
    QCOMPARE(after.MovePanelNo[0], 9);
    QCOMPARE(after.Map[7].X, 240.0);
  }

  // The waiting tile drops onto a cell; a tile standing there (a replay whose history does not
  // fit) takes the place the waiting tile came from.
  void drop_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cell");  // the character on the cell, or ・
    QTest::addColumn<QString>("after");
    QTest::newRow("into the gap") << u"一石二鳥/温故知新/臨・応変/起承転結"_s << u"・"_s
                                  << u"一石二鳥/温故知新/臨機応変/起承転結"_s;
    QTest::newRow("into its home cell, the gap elsewhere")
        << u"一石二鳥/温故知新/臨応・変/起承転結"_s << u"応"_s
        << u"一石二鳥/温故知新/臨機応変/起承転結"_s;
  }
  void drop() {
    QFETCH(QString, cell);
    const Board before = boardFrom(FETCHED(QString, before));
    const int at = cell == QString(kGap)
                       ? before.SpaceNo
                       : static_cast<int>(rowsOf(before).remove(u'/').indexOf(cell));
    const Board after = ::drop(before, at);
    QCOMPARE(rowsOf(after), FETCHED(QString, after));
    QVERIFY(!after.OutPanelUp);
    QCOMPARE(after.SpaceNo, at);
    QCOMPARE(after.Map[after.SpaceNo].No, before.OutPanelNo);
  }

  void dropTwiceMovesTheDroppedTile() {
    const Board dropped = ::drop(boardFrom(u"一石二鳥/温故知新/臨・応変/起承転結"_s), 9);
    const Board again = ::drop(dropped, tileOf(u"変"_s));
    QCOMPARE(rowsOf(again), u"一石二鳥/温故知新/臨変応機/起承転結"_s);
    QCOMPARE(again.SpaceNo, tileOf(u"変"_s));
  }

  // Restarting goes back to the starting arrangement with the waiting tile up, from a played
  // board or a judged one.
  void restart_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<Direction>>("played");
    QTest::addColumn<bool>("dropped");
    using enum Direction;
    const QString start = u"一石二鳥/温故・新/臨機応変/起承転結"_s;
    QTest::newRow("untouched") << start << QList<Direction>{} << false;
    QTest::newRow("played") << start << QList<Direction>{Up, Right, Down} << false;
    QTest::newRow("judged") << start << QList<Direction>{Left} << true;
  }
  void restart() {
    QFETCH(QString, start);
    QFETCH(QList<Direction>, played);
    Board b = question(start);
    for (Direction d : played) b = slide(b, d);
    if (FETCHED(bool, dropped)) b = ::drop(b, b.SpaceNo);
    const Board again = ::restart(b);
    QCOMPARE(rowsOf(again), start);
    QVERIFY(again.OutPanelUp);
    QCOMPARE(again.SpaceNo, static_cast<int>(QString(start).remove(u'/').indexOf(kGap)));
    QCOMPARE(again.OutPanelNo, b.OutPanelNo);
  }

  // A scramble recorded move by move, and the replay that undoes it from the last move to the
  // first: each replay step stands where the scramble stood before that move, and the last step
  // leaves the gap on the waiting tile's home.
  void replayUndoesTheScramble_data() {
    using enum Direction;
    QTest::addColumn<QString>("lifted");
    QTest::addColumn<QList<Direction>>("moves");
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("one move") << u"知"_s << QList<Direction>{Up}
                              << u"一石二鳥/温故応新/臨機・変/起承転結"_s;
    QTest::newRow("round a corner")
        << u"一"_s << QList<Direction>{Left, Up, Right} << u"石故二鳥/・温知新/臨機応変/起承転結"_s;
    QTest::newRow("along the bottom") << u"結"_s << QList<Direction>{Right, Right, Down, Left}
                                      << u"一石二鳥/温故知新/臨応・変/起機承転"_s;
  }
  void replayUndoesTheScramble() {
    QFETCH(QString, lifted);
    QFETCH(QList<Direction>, moves);
    Board b = ::lift(boardFrom(u"一石二鳥/温故知新/臨機応変/起承転結"_s), tileOf(lifted));
    QList<QString> before;
    for (int k = 0; k < moves.size(); ++k) {
      before << rowsOf(b);
      const int tile = tileFor(b, moves[k]);
      b = scrambleStep(b, moves[k], k);
      QCOMPARE(b.MovePanelNo[k], tile);
      QCOMPARE(b.OldSpaceNo[k], b.SpaceNo);
      QCOMPARE(b.OldHoko, moves[k]);
    }
    QCOMPARE(rowsOf(b), FETCHED(QString, scrambled));
    for (int c = 0; c < kCells; ++c) b.ShutudaiPanelNo[c] = b.Map[c].No;
    Board replayed = ::restart(b);
    for (int k = static_cast<int>(moves.size()) - 1; k >= 0; --k) {
      replayed = replayStep(replayed, k);
      QCOMPARE(rowsOf(replayed), before[k]);
      QCOMPARE(replayed.Map[replayed.SpaceNo].No, -1);
    }
    QCOMPARE(replayed.SpaceNo, tileOf(lifted));
  }

  // A history that does not fit the board (a count changed since the scramble, a damaged saved
  // game) still leaves every tile once on the board.
  void replayStepOfAHistoryThatDoesNotFit_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("after");  // the waiting tile is up while a gap is left
    QTest::newRow("onto a tile: the two change places")
        << u"一石二鳥/温故知新/臨機・変/起承転結"_s << u"一"_s << 5
        << u"故石二鳥/温一知新/臨機・変/起承転結"_s;
    QTest::newRow("the waiting tile: it drops there")
        << u"一石二鳥/温故知新/臨機・変/起承転結"_s << u"応"_s << 10
        << u"一石二鳥/温故知新/臨機応変/起承転結"_s;
    QTest::newRow("the waiting tile onto a tile: that one takes the gap")
        << u"一石二鳥/温故知新/臨機・変/起承転結"_s << u"応"_s << 0
        << u"応石二鳥/温故知新/臨機一変/起承転結"_s;
  }
  void replayStepOfAHistoryThatDoesNotFit() {
    QFETCH(QString, tile);
    QFETCH(int, cell);
    Board b = boardFrom(FETCHED(QString, board));
    b.MovePanelNo[0] = tileOf(tile);
    b.OldSpaceNo[0] = cell;
    const Board after = replayStep(b, 0);
    QCOMPARE(rowsOf(after), FETCHED(QString, after));
    QCOMPARE(after.OutPanelUp, rowsOf(after).contains(kGap));
  }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "test_board.moc"
