// The review schedule and the choice of a 復習: where an answer moves an idiom, and which idioms
// a review deals.
#include <QtTest>

#include "notebook/notebook_file.h"
#include "notebook/review_choice.h"
#include "notebook/review_schedule.h"

using namespace Qt::StringLiterals;

namespace {
const QDate kToday(2026, 12, 18);
}  // namespace

Q_DECLARE_METATYPE(ReviewState)

class ReviewScheduleTest : public QObject {
  Q_OBJECT

 private slots:
  void anAnswerMovesTheIdiom_data() {
    QTest::addColumn<ReviewState>("before");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("realPlay");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<ReviewState>("after");
    const QDate d = kToday;
    QTest::newRow("first met, right")
        << ReviewState{} << true << true << d << ReviewState{2, d.addDays(1), false};
    QTest::newRow("first met, missed")
        << ReviewState{} << false << true << d << ReviewState{1, d, false};
    QTest::newRow("box 1, right") << ReviewState{1, d, false} << true << false << d
                                  << ReviewState{2, d.addDays(1), false};
    QTest::newRow("box 2, right") << ReviewState{2, d, false} << true << true << d
                                  << ReviewState{3, d.addDays(3), false};
    QTest::newRow("box 3, right") << ReviewState{3, d, false} << true << true << d
                                  << ReviewState{4, d.addDays(7), false};
    QTest::newRow("box 4, right") << ReviewState{4, d, false} << true << true << d
                                  << ReviewState{5, d.addDays(16), false};
    QTest::newRow("box 5 stays, later")
        << ReviewState{5, d, false} << true << true << d << ReviewState{5, d.addDays(16), false};
    QTest::newRow("box 4, missed: back at once")
        << ReviewState{4, d.addDays(5), false} << false << false << d << ReviewState{1, d, false};
    QTest::newRow("learned, right: still learned")
        << ReviewState{3, d, true} << true << true << d << ReviewState{4, d.addDays(7), true};
    QTest::newRow("learned, missed in practice: still learned")
        << ReviewState{3, d, true} << false << false << d << ReviewState{1, d, true};
    QTest::newRow("learned, missed in real play: reviewed again")
        << ReviewState{3, d, true} << false << true << d << ReviewState{1, d, false};
    // Answered right on a day before the one the clock said last time: the due day the later
    // answer set stands.
    QTest::newRow("clock back, right") << ReviewState{3, d.addDays(10), false} << true << true << d
                                       << ReviewState{4, d.addDays(10), false};
    QTest::newRow("clock back, missed")
        << ReviewState{3, d.addDays(10), false} << false << true << d << ReviewState{1, d, false};
    QTest::newRow("far future stops at the last day the file writes")
        << ReviewState{4, QDate(9999, 12, 20), false} << true << true << QDate(9999, 12, 25)
        << ReviewState{5, QDate(9999, 12, 31), false};
    QTest::newRow("no day: unchanged")
        << ReviewState{2, d, false} << true << true << QDate() << ReviewState{2, d, false};
  }
  void anAnswerMovesTheIdiom() {
    QFETCH(ReviewState, before);
    QFETCH(bool, right);
    QFETCH(bool, realPlay);
    QFETCH(QDate, day);
    QFETCH(ReviewState, after);
    QCOMPARE(reviewAfter(before, right ? ReviewAnswer::Right : ReviewAnswer::Missed, realPlay, day),
             after);
  }

  void dueOnItsDayAndAfter_data() {
    QTest::addColumn<ReviewState>("state");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");
    QTest::newRow("never met") << ReviewState{} << kToday << false;
    QTest::newRow("due today") << ReviewState{1, kToday, false} << kToday << true;
    QTest::newRow("due tomorrow") << ReviewState{2, kToday.addDays(1), false} << kToday << false;
    QTest::newRow("learned") << ReviewState{1, kToday, true} << kToday << false;
    QTest::newRow("a clock put back")
        << ReviewState{1, kToday, false} << kToday.addDays(-3) << false;
    QTest::newRow("years later") << ReviewState{5, kToday, false} << QDate(9999, 12, 31) << true;
  }
  void dueOnItsDayAndAfter() {
    QFETCH(ReviewState, state);
    QFETCH(QDate, today);
    QFETCH(bool, due);
    QCOMPARE(reviewDue(state, today), due);
  }

  // A notebook written before the schedule: its idioms are placed by their counts.
  void aVersionOneLineIsScheduledFromItsCounts_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ReviewState>("state");
    QTest::newRow("missed once") << u"一石二鳥\t3\t2\t1\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
                                 << ReviewState{1, QDate(2026, 12, 17), false};
    QTest::newRow("missed in practice only")
        << u"一石二鳥\t0\t0\t0\t2\t1\t1\t2026-12-01\t2026-12-17"_s.toUtf8()
        << ReviewState{1, QDate(2026, 12, 17), false};
    QTest::newRow("right twice") << u"一石二鳥\t2\t2\t0\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
                                 << ReviewState{3, QDate(2026, 12, 20), false};
    QTest::newRow("right ten times")
        << u"一石二鳥\t10\t10\t0\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
        << ReviewState{5, QDate(2027, 1, 2), false};
    QTest::newRow("played, never judged")
        << u"一石二鳥\t0\t0\t0\t0\t0\t0\t\t"_s.toUtf8() << ReviewState{};
  }
  void aVersionOneLineIsScheduledFromItsCounts() {
    QFETCH(QByteArray, line);
    QFETCH(ReviewState, state);
    const auto nb = parseNotebook("kuminarabe jukugocho 1\n" + line + '\n');
    QVERIFY(nb);
    QCOMPARE(nb->value(u"一石二鳥"_s).review, state);
  }
};

QTEST_APPLESS_MAIN(ReviewScheduleTest)
#include "test_review_schedule.moc"
