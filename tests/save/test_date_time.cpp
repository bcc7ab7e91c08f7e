/*
 * Checks the conversion between local date and time and a floating-point day count, in which whole
 * days run from 30 December 1899 and the fraction is the time of day. Conversions are tried in
 * both directions, so a valid moment must survive the round trip, while counts outside the range
 * must give an invalid QDateTime.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "save/date_time.h"

namespace {

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

}  // namespace

class TestDateTime : public QObject {
  Q_OBJECT

 private slots:
  void countsDays_data() {
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("days");
    QTest::newRow("day zero") << local(1899, 12, 30) << 0.0;
    QTest::newRow("noon of day zero") << local(1899, 12, 30, 12) << 0.5;
    QTest::newRow("next day, 06:00") << local(1899, 12, 31, 6) << 1.25;
    // 1 January 1900 is day 2; 31 days of January and 28 of February bring 1 March to 61.
    QTest::newRow("1900-03-01") << local(1900, 3, 1) << 61.0;
    QTest::newRow("2024-03-15 18:00") << local(2024, 3, 15, 18) << 45366.75;
    QTest::newRow("last day") << local(9999, 12, 31) << 2958465.0;
  }
  void countsDays() {
    QFETCH(QDateTime, when);
    QFETCH(double, days);
    QCOMPARE(toDayCount(when), days);
    QCOMPARE(fromDayCount(days), when);
  }

  void keepsMilliseconds() {
    // Near 45366 a double still resolves less than a microsecond, so milliseconds survive if the
    // result is rounded.
    const QDateTime when = local(2024, 3, 15, 13, 45, 30, 123);
    QCOMPARE(fromDayCount(toDayCount(when)), when);
    QCOMPARE(fromDayCount(45366.0 + 0.999999999999), local(2024, 3, 16));
  }

  void countsTheLocalWallClock() {
    const QDateTime when = local(2023, 8, 1, 9, 30);
    // The same instant in UTC must be turned back into local time before counting.
    QCOMPARE(toDayCount(when.toUTC()), toDayCount(when));
    QCOMPARE(toDayCount(QDateTime()), 0.0);
  }

  void rejectsCountsOutOfRange_data() {
    QTest::addColumn<double>("days");
    // NaN fails every ordered comparison, so a check written as "too small or too large" would let
    // it pass.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("negative") << -0.5;
    QTest::newRow("after the year 9999") << 2958465.5;
    QTest::newRow("huge") << 1e300;
  }
  void rejectsCountsOutOfRange() {
    QFETCH(double, days);
    QVERIFY(!isDayCountInRange(days));
    QVERIFY(!fromDayCount(days).isValid());
  }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "test_date_time.moc"
