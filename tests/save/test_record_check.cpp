/*
 * Checks the rules that decide whether saved data may be used. The game record and its move
 * history are accepted or refused as a whole, whereas achievements are repaired grade by grade.
 * The tests start from a valid record, spoil it in one respect and compare the verdict, so a
 * failing row points to the rule it is named after.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "game/record_check.h"
#include "save/save_samples.h"

namespace {

// The known record is a live board: tile 5 waits above, the gap is at cell 7, and the board as
// set had its gap at cell 6.
struct Rec1Case {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*change)(TDataRec1&);
  // The number of bytes the load is said to have read; 196 is the full record, and one byte fewer
  // is refused whatever the fields hold.
  int bytesRead;
  bool trusted;
};

// Sets both fields together because they are judged together: stage 0 is accepted only when marked
// cleared, and stage 10 may not be cleared while GameClear is false.
template <int stage, bool cleared>
void atStage(TDataRec1& r) {
  r.Stage = stage;
  r.StageClear = cleared;
}

// The starting record has Kaitothu and GiveUp both set, and either alone is enough for a live
// board. Rows that change a number mostly sit on both sides of a limit, such as levels -1, 0, 101
// and 102.
const Rec1Case kRec1Cases[] = {
    {"live board", [](TDataRec1&) {}, 196, true},
    {"live board being solved", [](TDataRec1& r) { r.GiveUp = false; }, 196, true},
    {"live board given up", [](TDataRec1& r) { r.Kaitothu = false; }, 196, true},
    {"live board neither solved nor given up", [](TDataRec1& r) { r.Kaitothu = r.GiveUp = false; },
     196, false},
    {"judged board", [](TDataRec1& r) { r.PanelNo[7] = 5; }, 196, true},
    {"judged board, waiting tile off the gap's cell",
     [](TDataRec1& r) {
       // Tile 0 moves into the gap before its old cell is overwritten with tile 5. All 16 tiles
       // are then present once, so the row fails only because the waiting tile is not at SpaceNo,
       // cell 7.
       r.PanelNo[7] = r.PanelNo[0];
       r.PanelNo[0] = 5;
     },
     196, false},
    {"file one byte short", [](TDataRec1&) {}, 195, false},
    {"grade 0", [](TDataRec1& r) { r.Kyu = 0; }, 196, false},
    {"grade 4", [](TDataRec1& r) { r.Kyu = 4; }, 196, true},
    {"grade 5", [](TDataRec1& r) { r.Kyu = 5; }, 196, false},
    {"stage 0 between games", atStage<0, true>, 196, true},
    {"stage 0 not cleared", [](TDataRec1& r) { r.Stage = 0; }, 196, false},
    {"stage 9 cleared", atStage<9, true>, 196, true},
    {"stage 10", [](TDataRec1& r) { r.Stage = 10; }, 196, true},
    {"stage 10 cleared and the game not", atStage<10, true>, 196, false},
    {"stage -1", [](TDataRec1& r) { r.Stage = -1; }, 196, false},
    {"stage 11", [](TDataRec1& r) { r.Stage = 11; }, 196, false},
    {"level 0", [](TDataRec1& r) { r.Level = 0; }, 196, true},
    {"level 101", [](TDataRec1& r) { r.Level = 101; }, 196, true},
    {"level -1", [](TDataRec1& r) { r.Level = -1; }, 196, false},
    {"level 102", [](TDataRec1& r) { r.Level = 102; }, 196, false},
    {"waiting tile -1", [](TDataRec1& r) { r.OutPanelNo = -1; }, 196, false},
    {"waiting tile 16", [](TDataRec1& r) { r.OutPanelNo = 16; }, 196, false},
    {"waiting tile not the missing one", [](TDataRec1& r) { r.OutPanelNo = 4; }, 196, false},
    {"gap cell 16", [](TDataRec1& r) { r.SpaceNo = 16; }, 196, false},
    {"gap cell elsewhere than the -1", [](TDataRec1& r) { r.SpaceNo = 6; }, 196, false},
    {"question moves -1", [](TDataRec1& r) { r.PanelMoveCount = -1; }, 196, false},
    {"game moves -1", [](TDataRec1& r) { r.TotalCount = -1; }, 196, false},
    {"tile 16 on the board", [](TDataRec1& r) { r.PanelNo[0] = 16; }, 196, false},
    {"-2 on the board", [](TDataRec1& r) { r.PanelNo[0] = -2; }, 196, false},
    {"a tile twice", [](TDataRec1& r) { r.PanelNo[0] = 1; }, 196, false},
    {"waiting tile on a live board", [](TDataRec1& r) { r.PanelNo[0] = 5; }, 196, false},
    {"two gaps", [](TDataRec1& r) { r.PanelNo[0] = -1; }, 196, false},
    {"set board judged", [](TDataRec1& r) { r.ShutudaiPanelNo[6] = 5; }, 196, false},
    {"set board with a tile twice", [](TDataRec1& r) { r.ShutudaiPanelNo[0] = 1; }, 196, false},
    {"set board with tile 16", [](TDataRec1& r) { r.ShutudaiPanelNo[15] = 16; }, 196, false},
    {"set board with two gaps", [](TDataRec1& r) { r.ShutudaiPanelNo[0] = -1; }, 196, false},
    {"set board holding the waiting tile", [](TDataRec1& r) { r.ShutudaiPanelNo[0] = 5; }, 196,
     false},
    {"idiom position -1", [](TDataRec1& r) { r.ShutudaiNo[2] = -1; }, 196, false},
    {"record total 0", [](TDataRec1& r) { r.HighScore[3] = 0; }, 196, false},
    {"record total -5", [](TDataRec1& r) { r.HighScore[0] = -5; }, 196, false},
};

}  // namespace

class TestRecordCheck : public QObject {
  Q_OBJECT

 private slots:
  void checksTheGameRecord_data() {
    QTest::addColumn<int>("index");
    // The table carries an index, so the case type with its function pointer need not be known to
    // Qt's type system.
    for (int i = 0; i < int(std::size(kRec1Cases)); ++i) QTest::newRow(kRec1Cases[i].name) << i;
  }
  void checksTheGameRecord() {
    QFETCH(int, index);
    const Rec1Case& c = kRec1Cases[index];
    // A fresh record for each row keeps one change from leaking into the next.
    TDataRec1 rec = knownRecord1();
    c.change(rec);
    QCOMPARE(isTrustworthy(rec, c.bytesRead), c.trusted);
  }

  // The level says how many history entries are in use, counted from 0: at level 12 these are 0 to
  // 11, so a bad value at 11 matters and one at 12 does not.
  void checksTheHistory_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("badAt");     // -1: none
    QTest::addColumn<bool>("badMove");  // the bad value is in MovePanelNo, else in OldSpaceNo
    QTest::addColumn<int>("badValue");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("all good") << 12 << -1 << true << 0 << true;
    QTest::newRow("move 16 in use") << 12 << 11 << true << 16 << false;
    QTest::newRow("move -1 in use") << 12 << 0 << true << -1 << false;
    QTest::newRow("cell 16 in use") << 12 << 5 << false << 16 << false;
    QTest::newRow("cell -1 in use") << 12 << 5 << false << -1 << false;
    QTest::newRow("bad entry beyond the level") << 12 << 12 << true << 99 << true;
    QTest::newRow("level 0 uses nothing") << 0 << 0 << false << 99 << true;
    // The arrays hold 101 entries, so a larger level must be capped there. The bad value sits at
    // index 100, the last one, to show that the check reaches it.
    QTest::newRow("level beyond 101 checks all") << 500 << 100 << true << 99 << false;
  }
  void checksTheHistory() {
    QFETCH(int, level);
    QFETCH(int, badAt);
    QFETCH(bool, badMove);
    QFETCH(int, badValue);
    QFETCH(bool, trusted);
    TDataRec3 rec;
    for (int k = 0; k < 101; ++k) {
      // Both columns stay within 0 to 15, the valid tiles and cells, so the value planted below is
      // the only bad one.
      rec.MovePanelNo[k] = k % 16;
      rec.OldSpaceNo[k] = 15 - k % 16;
    }
    // The choice yields the array itself and not a copy, so the assignment changes rec.
    if (badAt >= 0) (badMove ? rec.MovePanelNo : rec.OldSpaceNo)[badAt] = badValue;
    QCOMPARE(isTrustworthy(rec, level), trusted);
  }

  // One bad field condemns the whole entry of that grade: date, moves and record total are
  // replaced together. A date of 0.0 with 0 moves is the normal state of a grade not yet achieved
  // and must pass.
  void sanitizesAchievements_data() {
    QTest::addColumn<int>("grade");  // 0..3, the entry made bad
    QTest::addColumn<double>("kaiden");
    QTest::addColumn<qint32>("tesu");
    QTest::addColumn<qint32>("highScore");
    QTest::addColumn<bool>("replaced");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("good entry") << 1 << 45366.75 << 812 << 900 << false;
    QTest::newRow("never set") << 0 << 0.0 << 0 << 200 << false;
    QTest::newRow("last day") << 3 << 2958465.0 << 1 << 1 << false;
    QTest::newRow("negative moves") << 2 << 45366.75 << -1 << 550 << true;
    // Zero is valid for moves but not for a record total, which must be at least 1.
    QTest::newRow("record total 0") << 0 << 45366.75 << 300 << 0 << true;
    QTest::newRow("record total negative") << 3 << 0.0 << 0 << -800 << true;
    QTest::newRow("date NaN") << 1 << nan << 300 << 350 << true;
    QTest::newRow("date infinite") << 1 << inf << 300 << 350 << true;
    QTest::newRow("date before day zero") << 1 << -1.0 << 300 << 350 << true;
    QTest::newRow("date after 9999") << 1 << 3e6 << 300 << 350 << true;
  }
  void sanitizesAchievements() {
    QFETCH(int, grade);
    QFETCH(double, kaiden);
    QFETCH(qint32, tesu);
    QFETCH(qint32, highScore);
    QFETCH(bool, replaced);
    const std::array<qint32, 4> fallback{200, 350, 550, 800};
    TSeiseki rec = knownSeiseki();
    rec.Kaiden[grade] = kaiden;
    rec.Tesu[grade] = tesu;
    rec.HighScore[grade] = highScore;

    const TSeiseki out = sanitized(rec, fallback);
    for (int g = 0; g < 4; ++g) {
      // The replaced entry takes the fallback total of its own grade. The other three grades are
      // compared with the input, which shows that damage in one does not spread.
      if (g == grade && replaced) {
        QCOMPARE(out.Kaiden[g], 0.0);
        QCOMPARE(out.Tesu[g], 0);
        QCOMPARE(out.HighScore[g], fallback[g]);
      } else {
        QCOMPARE(out.Kaiden[g], rec.Kaiden[g]);
        QCOMPARE(out.Tesu[g], rec.Tesu[g]);
        QCOMPARE(out.HighScore[g], rec.HighScore[g]);
      }
    }
  }
};

QTEST_GUILESS_MAIN(TestRecordCheck)
#include "test_record_check.moc"
