// Directions, click relations, the corner rule and reading a finished board.
#include <QtTest>

#include "board/directions.h"
#include "board/judge.h"
#include "support/fetch.h"

// Each table here is a slot ending in _data whose rows feed the slot of the same name; QtTest runs
// that slot once per row and reads the columns by name and exact type. Boards are cells 0 to 15,
// row by row, so a neighbour in a row is 1 away and a neighbour in a column is 4 away.
class BoardRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void legality_data() {
    using enum Direction;
    QTest::addColumn<Direction>("d");
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("legal");
    QTest::addColumn<int>("newSpace");
    // slidingCell is expected to do plain arithmetic without a bounds check: a gap at 4 gives 4 -
    // 1 = 3, which lies in the row above. The result may also be 16 or -1, so a caller has to ask
    // isLegalDirection before using it as an index.
    QTest::newRow("0 from column 0") << Right << 4 << false << 3;
    QTest::newRow("0 inside") << Right << 5 << true << 4;
    QTest::newRow("1 from bottom row") << Up << 12 << false << 16;
    QTest::newRow("1 from cell 11") << Up << 11 << true << 15;
    QTest::newRow("2 from column 3") << Left << 3 << false << 4;
    QTest::newRow("2 inside") << Left << 5 << true << 6;
    QTest::newRow("3 from top row") << Down << 3 << false << -1;
    QTest::newRow("3 from cell 4") << Down << 4 << true << 0;
  }
  void legality() {
    QFETCH(Direction, d);
    QFETCH(int, space);
    QCOMPARE(isLegalDirection(d, space), FETCHED(bool, legal));
    QCOMPARE(slidingCell(d, space), FETCHED(int, newSpace));
  }

  void reverse() {
    using enum Direction;
    // Indexed by the direction's number. Opposite directions are two apart, so 0 pairs with 2 and
    // 1 with 3.
    const Direction expected[4] = {Left, Down, Right, Up};
    for (int d = 0; d < 4; ++d) QCOMPARE(reverseDirection(kDirections[d]), expected[d]);
  }

  // The numbers are the game's own: 0..3 name the tile left of, below, right of and above the
  // gap.
  void numbers() {
    QCOMPARE(static_cast<int>(Direction::Right), 0);
    QCOMPARE(static_cast<int>(Direction::Up), 1);
    QCOMPARE(static_cast<int>(Direction::Left), 2);
    QCOMPARE(static_cast<int>(Direction::Down), 3);
    // The other tests index kDirections with a plain number and compare the result as a number,
    // which works only while position and enum value agree.
    for (int d = 0; d < 4; ++d) QCOMPARE(static_cast<int>(kDirections[d]), d);
  }

  // The relation comes from the difference between the cells alone, and whether the tile can move
  // is a separate question. Both columns are needed because the two answers differ at the row
  // ends.
  void clickRelations_data() {
    QTest::addColumn<int>("tileCell");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("relation");  // -1: none
    QTest::addColumn<bool>("moves");
    QTest::newRow("left of gap") << 4 << 5 << 0 << true;
    QTest::newRow("below gap") << 9 << 5 << 1 << true;
    QTest::newRow("right of gap") << 6 << 5 << 2 << true;
    QTest::newRow("above gap") << 1 << 5 << 3 << true;
    // Tile cell 3 is gap 4 minus 1, so it counts as left of the gap (0) although it ends the row
    // above. Only the legality check turns the click down.
    QTest::newRow("row wrap: gap 4, tile 3") << 3 << 4 << 0 << false;
    QTest::newRow("row wrap: gap 3, tile 4") << 4 << 3 << 2 << false;
    QTest::newRow("diagonal") << 0 << 5 << -1 << false;
    QTest::newRow("two away") << 7 << 5 << -1 << false;
    QTest::newRow("gap 0, tile 1") << 1 << 0 << 2 << true;
  }
  void clickRelations() {
    QFETCH(int, tileCell);
    QFETCH(int, space);
    QFETCH(int, relation);
    const std::optional<Direction> r = clickRelation(tileCell, space);
    QCOMPARE(r ? static_cast<int>(*r) : -1, relation);
    // The left side of && guards the dereference: with no relation the result is false and *r is
    // not evaluated.
    QCOMPARE(r && isLegalDirection(*r, space), FETCHED(bool, moves));
  }

  // In a corner two slides are possible, one along the row and one along the column. The expected
  // choice is the row slide, except where it would undo the last one. With the gap at 0 that is
  // Left (2), but after Right (0) it would be undone, so Up (1) is taken.
  void corners_data() {
    QTest::addColumn<int>("space");
    QTest::addColumn<QList<int>>("byLastDirection");  // direction taken for h = 0..3
    QTest::newRow("0") << 0 << QList<int>{1, 2, 2, 2};
    QTest::newRow("3") << 3 << QList<int>{0, 0, 1, 0};
    QTest::newRow("12") << 12 << QList<int>{3, 2, 2, 2};
    QTest::newRow("15") << 15 << QList<int>{0, 0, 3, 0};
    // Away from the corners the rule gives no direction at all, whatever the last slide was; the
    // test writes that as -1.
    QTest::newRow("edge 1 is no corner") << 1 << QList<int>{-1, -1, -1, -1};
    QTest::newRow("inner 5 is no corner") << 5 << QList<int>{-1, -1, -1, -1};
  }
  void corners() {
    QFETCH(int, space);
    QFETCH(QList<int>, byLastDirection);
    for (int h = 0; h < 4; ++h) {
      const std::optional<Direction> d = cornerDirection(space, kDirections[h]);
      QCOMPARE(d ? static_cast<int>(*d) : -1, byLastDirection[h]);
      if (d) QVERIFY(isLegalDirection(*d, space));
    }
  }

  // rowIdiom maps a row to the idiom it spells, or -1 if it spells none. sideSlots maps the other
  // way, from an idiom to the row beside which its text stands.
  void judging_data() {
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QStringList>("mondai");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QList<int>>("rowIdiom");
    QTest::addColumn<QList<int>>("sideSlots");
    const QStringList four{"一石二鳥", "温故知新", "以心伝心", "臨機応変"};
    QTest::newRow("home order") << homeRows({0, 1, 2, 3}) << four << 4 << QList<int>{0, 1, 2, 3}
                                << QList<int>{0, 1, 2, 3};
    // The two lists are inverse to each other: row 0 spells idiom 2, so entry 2 of sideSlots is 0;
    // row 1 spells idiom 0, so entry 0 is 1.
    QTest::newRow("all right, other order")
        << homeRows({2, 0, 3, 1}) << four << 4 << QList<int>{2, 0, 3, 1} << QList<int>{1, 3, 0, 2};
    QList<int> twoRight = homeRows({0, 1, 2, 3});
    std::swap(twoRight[4], twoRight[9]);    // rows 1 and 2 broken
    std::swap(twoRight[13], twoRight[14]);  // row 3 broken
    QTest::newRow("one right") << twoRight << four << 1 << QList<int>{0, -1, -1, -1}
                               << QList<int>{0, 1, 2, 3};
    // Rows 0 and 2 spell idioms 0 and 3 and claim slots 0 and 2. Idioms 1 and 2 are spelled
    // nowhere, so they get what remains in ascending order, slots 1 and 3.
    QList<int> rows02 = homeRows({0, 1, 3, 2});
    std::swap(rows02[4], rows02[5]);    // row 1 broken
    std::swap(rows02[12], rows02[13]);  // row 3 broken
    QTest::newRow("rows 1 and 3 wrong: idioms 1 and 2 take the free slots in order")
        << rows02 << four << 2 << QList<int>{0, -1, 3, -1} << QList<int>{0, 1, 3, 2};
    QList<int> none = homeRows({0, 1, 2, 3});
    for (int r = 0; r < 4; ++r) std::swap(none[4 * r], none[4 * r + 1]);
    QTest::newRow("none right") << none << four << 0 << QList<int>{-1, -1, -1, -1}
                                << QList<int>{0, 1, 2, 3};
    // Row 0 spelled with tile 6 instead of tile 2: both carry 心.
    const QStringList shared{"一心一意", "以心伝心", "温故知新", "臨機応変"};
    QList<int> swapped = homeRows({0, 1, 2, 3});
    // Counted from 0, tiles 1 and 5 change places. Both rows still read correctly, so judging must
    // compare characters and not tile numbers.
    std::swap(swapped[1], swapped[5]);
    QTest::newRow("shared character")
        << swapped << shared << 4 << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 2, 3};
    // Row 2 matches idiom 0 first, so rowIdiom repeats 0. Idiom 0 ends with the later of its two
    // rows, slot 2, and idiom 2 gets -1 because the four rows leave no slot free.
    const QStringList twice{"一石二鳥", "温故知新", "一石二鳥", "臨機応変"};
    QTest::newRow("same idiom twice") << homeRows({0, 1, 2, 3}) << twice << 4
                                      << QList<int>{0, 1, 0, 3} << QList<int>{2, 1, -1, 3};
  }
  void judging() {
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, mondai);
    std::array<int, 16> c{};
    // The copy has no bound of its own: a row of the table must hold at most 16 cells. homeRows
    // delivers exactly 16 for an order of four.
    std::copy(cells.begin(), cells.end(), c.begin());
    std::array<QString, 4> m{mondai[0], mondai[1], mondai[2], mondai[3]};
    const Judgement j = judgeBoard(c, m);
    QCOMPARE(j.rights, FETCHED(int, rights));
    QFETCH(QList<int>, rowIdiom);
    QFETCH(QList<int>, sideSlots);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(j.rowIdiom[i], rowIdiom[i]);
      QCOMPARE(j.sideTextSlot[i], sideSlots[i]);
    }
  }

 private:
  // Board whose row r holds the tiles of idiom order[r] in home order.
  static QList<int> homeRows(const QList<int>& order) {
    QList<int> cells;
    // Idiom i owns tiles 4 * i to 4 * i + 3, so an order starting with 2 puts tiles 8, 9, 10 and
    // 11 in row 0.
    for (int idiom : order)
      for (int c = 0; c < 4; ++c) cells << 4 * idiom + c;
    return cells;
  }
};

QTEST_APPLESS_MAIN(BoardRulesTest)
#include "test_board_rules.moc"
