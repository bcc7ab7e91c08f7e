/*
 * Pins the byte layout of two binary save records in both directions: writing a known record must
 * give the hex fixture, and reading that fixture must give the record back. readInto changes the
 * record passed to it and returns how many bytes it used, so the tests check that count together
 * with the fields. The short-read tests first fill the record with marker values, which makes
 * fields, and even single bytes, that the input did not supply visible afterwards.
 */
#include <QTest>

#include "save/date_time.h"
#include "save/records.h"
#include "save/save_samples.h"

namespace {

// A record with a distinct value in every byte of its integers, to see which bytes a short
// read overwrote.
TDataRec1 startRecord1() {
  TDataRec1 r;
  r.Stage = 0x11111111;
  r.Level = 0x22222222;
  // The known record has StageClear false, so starting from true shows whether that byte was read.
  r.StageClear = r.GiveUp = r.GameClear = r.Kaitothu = true;
  r.Kyu = 0x33333333;
  r.PanelNo.fill(0x44444444);
  r.OutPanelNo = 0x55555555;
  r.SpaceNo = 0x66666666;
  r.HighScore.fill(0x77777777);
  r.ShutudaiNo.fill(0x12345678);
  return r;
}

}  // namespace

class TestRecords : public QObject {
  Q_OBJECT

 private slots:
  void fixturesHaveTheirSize() {
    QCOMPARE(hexFixture(QStringLiteral("record1_known.hex")).size(), kDataRec1Size);
    QCOMPARE(hexFixture(QStringLiteral("seiseki_known.hex")).size(), kSeisekiSize);
  }

  void writesRecord1ByteExactly() {
    QCOMPARE(toBytes(knownRecord1()).toHex(' '),
             hexFixture(QStringLiteral("record1_known.hex")).toHex(' '));
  }

  void readsRecord1() {
    TDataRec1 rec = startRecord1();
    QCOMPARE(readInto(hexFixture(QStringLiteral("record1_known.hex")), rec), kDataRec1Size);
    QVERIFY(rec == knownRecord1());
  }

  void ignoresPaddingAndTakesAnyNonZeroByteAsTrue() {
    QByteArray bytes = hexFixture(QStringLiteral("record1_known.hex"));
    bytes[8] = '\x02';                              // StageClear
    bytes[113] = bytes[114] = bytes[115] = '\xAA';  // padding
    TDataRec1 rec;
    QCOMPARE(readInto(bytes, rec), kDataRec1Size);
    TDataRec1 expected = knownRecord1();
    expected.StageClear = true;
    QVERIFY(rec == expected);
    // Padding is not carried through the record: the 0xAA bytes given to the reader come out of
    // the writer as zeros.
    QCOMPARE(toBytes(rec).mid(113, 3), QByteArray(3, '\0'));
  }

  void shortRecord1FillsOnlyItsLeadingBytes_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("used");
    QTest::addColumn<qint32>("stage");
    QTest::addColumn<qint32>("level");
    QTest::addColumn<bool>("stageClear");
    QTest::addColumn<qint32>("kyu");
    QTest::addColumn<qint32>("lastShutudaiNo");
    // known: Stage 3, Level 12, StageClear false, Kyu 2, ShutudaiNo[3] 70000 = 0x00011170
    QTest::newRow("empty") << 0 << 0 << 0x11111111 << 0x22222222 << true << 0x33333333
                           << 0x12345678;
    QTest::newRow("Stage only") << 4 << 4 << 3 << 0x22222222 << true << 0x33333333 << 0x12345678;
    // Integers are little-endian, so the two bytes present, 0C 00, replace the low half of
    // 0x22222222 and give 0x2222000C.
    QTest::newRow("Level cut in half")
        << 6 << 6 << 3 << 0x2222000C << true << 0x33333333 << 0x12345678;
    QTest::newRow("up to the Booleans") << 12 << 12 << 3 << 12 << false << 0x33333333 << 0x12345678;
    // 70000 is stored as 70 11 01 00. With the last byte missing, the top byte 0x12 of the start
    // value 0x12345678 remains, which gives 0x12011170.
    QTest::newRow("last byte missing") << 195 << 195 << 3 << 12 << false << 2 << 0x12011170;
    QTest::newRow("whole") << 196 << 196 << 3 << 12 << false << 2 << 70000;
    QTest::newRow("longer than the record") << 300 << 196 << 3 << 12 << false << 2 << 70000;
  }
  void shortRecord1FillsOnlyItsLeadingBytes() {
    QFETCH(int, length);
    QFETCH(int, used);
    QFETCH(qint32, stage);
    QFETCH(qint32, level);
    QFETCH(bool, stageClear);
    QFETCH(qint32, kyu);
    QFETCH(qint32, lastShutudaiNo);
    QByteArray bytes = hexFixture(QStringLiteral("record1_known.hex"));
    // Cuts the fixture short or, for length 300, appends 104 bytes of 0x7F that must not count as
    // used.
    bytes.resize(length, '\x7F');
    TDataRec1 rec = startRecord1();
    QCOMPARE(readInto(bytes, rec), used);
    QCOMPARE(rec.Stage, stage);
    QCOMPARE(rec.Level, level);
    QCOMPARE(rec.StageClear, stageClear);
    QCOMPARE(rec.Kyu, kyu);
    QCOMPARE(rec.ShutudaiNo[3], lastShutudaiNo);
  }

  void writesSeisekiByteExactly() {
    QCOMPARE(toBytes(knownSeiseki()).toHex(' '),
             hexFixture(QStringLiteral("seiseki_known.hex")).toHex(' '));
  }

  void readsSeiseki() {
    TSeiseki rec;
    rec.Tesu.fill(-1);
    QCOMPARE(readInto(hexFixture(QStringLiteral("seiseki_known.hex")), rec), kSeisekiSize);
    QVERIFY(rec == knownSeiseki());
    // Kaiden holds days since 30 December 1899 with the time as the fraction, so 45366.75 is 15
    // March 2024 at 18:00.
    QCOMPARE(fromDayCount(rec.Kaiden[0]), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    QCOMPARE(fromDayCount(rec.Kaiden[1]), QDateTime(QDate(2024, 3, 15), QTime(18, 0)));
  }

  void shortSeisekiFillsOnlyItsLeadingFields() {
    TSeiseki rec;
    rec.Kaiden.fill(9.0);
    rec.Tesu.fill(9);
    rec.HighScore.fill(9);
    // 36 bytes cover the four 8-byte Kaiden values and one 4-byte Tesu, so Tesu[1] and what
    // follows must keep the 9.
    QCOMPARE(readInto(hexFixture(QStringLiteral("seiseki_known.hex")).first(36), rec), 36);
    const TSeiseki known = knownSeiseki();
    QVERIFY(rec.Kaiden == known.Kaiden);
    QCOMPARE(rec.Tesu[0], known.Tesu[0]);
    QCOMPARE(rec.Tesu[1], 9);
    QCOMPARE(rec.HighScore[0], 9);
  }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
