// The review schedule and the choice of a 復習: where an answer moves an idiom, and which idioms
// a review deals.
#include <QtTest>

#include "notebook/notebook_file.h"
#include "notebook/review_choice.h"
#include "notebook/review_schedule.h"

using namespace Qt::StringLiterals;

namespace {
// A fixed day in place of the clock's, so the expected due days stay true whenever the test runs.
// It is one day after the last-met day that scheduled() writes.
const QDate kToday(2026, 12, 18);

// Builds an entry whose counts agree: one right answer plus `missed` wrong ones, so missed = 4
// gives 5 played, 1 right, 4 missed. All entries share the same first and last day, which leaves
// `time` alone to tell which was met longer ago.
NotebookEntry scheduled(int box, QDate due, QTime time, int missed = 0, bool learned = false) {
  NotebookEntry e{{missed + 1, 1, missed}, {},  QDate(2026, 12, 1), QDate(2026, 12, 17),
                  {box, due, learned},     time};
  return e;
}
}  // namespace

// QtTest keeps the cells of a data table by metatype, so the types used as columns are declared
// here, outside any namespace.
Q_DECLARE_METATYPE(ReviewState)
Q_DECLARE_METATYPE(Notebook)

class ReviewScheduleTest : public QObject {
  Q_OBJECT

 private slots:
  // A right answer moves an idiom up one box, and the box it arrives in sets the wait: 1 day for
  // box 2, 3 for box 3, 7 for box 4, 16 for box 5. A miss sends it to box 1, due the same day. The
  // cells of a row must follow the order of the columns.
  void anAnswerMovesTheIdiom_data() {
    QTest::addColumn<ReviewState>("before");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("realPlay");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<ReviewState>("after");
    const QDate d = kToday;
    // An idiom without a schedule is treated as if it stood in box 1: right at the first meeting
    // takes it straight to box 2.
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
    // Box 5 is the top, so a right answer only renews the 16 days.
    QTest::newRow("box 5 stays, later")
        << ReviewState{5, d, false} << true << true << d << ReviewState{5, d.addDays(16), false};
    // A miss drops the idiom to box 1 rather than one box down, and the due day five days ahead
    // gives way to today.
    QTest::newRow("box 4, missed: back at once")
        << ReviewState{4, d.addDays(5), false} << false << false << d << ReviewState{1, d, false};
    // The learned mark does not freeze the schedule: box and due day go on moving beneath it.
    QTest::newRow("learned, right: still learned")
        << ReviewState{3, d, true} << true << true << d << ReviewState{4, d.addDays(7), true};
    QTest::newRow("learned, missed in practice: still learned")
        << ReviewState{3, d, true} << false << false << d << ReviewState{1, d, true};
    // Differs from the row before only in realPlay: a miss clears the learned mark in real play,
    // not in practice.
    QTest::newRow("learned, missed in real play: reviewed again")
        << ReviewState{3, d, true} << false << true << d << ReviewState{1, d, false};
    // Answered right on a day before the one the clock said last time: the due day the later
    // answer set stands.
    QTest::newRow("clock back, right") << ReviewState{3, d.addDays(10), false} << true << true << d
                                       << ReviewState{4, d.addDays(10), false};
    // Unlike a right answer, a miss does not keep the later due day: it comes forward from ten
    // days ahead to today.
    QTest::newRow("clock back, missed")
        << ReviewState{3, d.addDays(10), false} << false << true << d << ReviewState{1, d, false};
    // 25 December 9999 plus the 16 days of box 5 would fall in the year 10000, so the due day is
    // held at 31 December 9999.
    QTest::newRow("far future stops at the last day the file writes")
        << ReviewState{4, QDate(9999, 12, 20), false} << true << true << QDate(9999, 12, 25)
        << ReviewState{5, QDate(9999, 12, 31), false};
    // A default QDate is invalid; no due day can be counted from it, so box and due day both stay.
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

  // Due means a due day that is today or earlier, on an idiom not marked learned. A state without
  // a due day is never due.
  void dueOnItsDayAndAfter_data() {
    QTest::addColumn<ReviewState>("state");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");
    QTest::newRow("never met") << ReviewState{} << kToday << false;
    QTest::newRow("due today") << ReviewState{1, kToday, false} << kToday << true;
    QTest::newRow("due tomorrow") << ReviewState{2, kToday.addDays(1), false} << kToday << false;
    QTest::newRow("learned") << ReviewState{1, kToday, true} << kToday << false;
    // Today is 15 December here and the due day the 18th, so the idiom waits until the clock
    // reaches it again.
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
    // A line holds the idiom, three counts for real play (played, right, missed), the same three
    // for practice, then the first and last day, all split by tabs.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ReviewState>("state");
    // One miss outweighs two right answers: box 1, due on the last day played.
    QTest::newRow("missed once") << u"一石二鳥\t3\t2\t1\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
                                 << ReviewState{1, QDate(2026, 12, 17), false};
    QTest::newRow("missed in practice only")
        << u"一石二鳥\t0\t0\t0\t2\t1\t1\t2026-12-01\t2026-12-17"_s.toUtf8()
        << ReviewState{1, QDate(2026, 12, 17), false};
    // With no miss, each right answer is worth one box above the first: two give box 3, due 3 days
    // after 17 December.
    QTest::newRow("right twice") << u"一石二鳥\t2\t2\t0\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
                                 << ReviewState{3, QDate(2026, 12, 20), false};
    // The climb stops at box 5, and 16 days from 17 December is 2 January 2027.
    QTest::newRow("right ten times")
        << u"一石二鳥\t10\t10\t0\t0\t0\t0\t2026-12-01\t2026-12-17"_s.toUtf8()
        << ReviewState{5, QDate(2027, 1, 2), false};
    // No counts and empty dates must still parse, and leave the state of an idiom never met.
    QTest::newRow("played, never judged")
        << u"一石二鳥\t0\t0\t0\t0\t0\t0\t\t"_s.toUtf8() << ReviewState{};
  }
  void aVersionOneLineIsScheduledFromItsCounts() {
    QFETCH(QByteArray, line);
    QFETCH(ReviewState, state);
    const auto nb = parseNotebook("kuminarabe jukugocho 1\n" + line + '\n');
    // A failed QVERIFY returns from the test, so the next line does not dereference an empty
    // result.
    QVERIFY(nb);
    QCOMPARE(nb->value(u"一石二鳥"_s).review, state);
  }

  // Due first, the longest overdue first; then the weakest of the rest. In the pool 甲 comes
  // before 丁, against their characters' codes, so that a tie broken by the codes would show.
  void aReviewDealsWhatIsDueThenTheWeakest_data() {
    QTest::addColumn<Notebook>("notebook");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("dealt");
    QTest::addColumn<int>("due");
    const QTime t(10, 0);
    Notebook nb;
    nb[u"丁丁丁丁"_s] = scheduled(1, kToday, t);                // due today
    nb[u"丙丙丙丙"_s] = scheduled(2, kToday.addDays(-5), t);    // five days overdue
    // Its four misses do not bring it forward: among idioms not yet due the box is compared before
    // the count of misses.
    nb[u"乙乙乙乙"_s] = scheduled(3, kToday.addDays(1), t, 4);  // not due, box 3, missed often
    nb[u"甲甲甲甲"_s] = scheduled(2, kToday.addDays(2), t);     // not due, box 2
    nb[u"戊戊戊戊"_s] = scheduled(1, kToday, t, 0, true);       // learned
    nb[u"己己己己"_s] = scheduled(2, kToday.addDays(1), t);     // not due, nearer than 甲
    // Due days run 13 December for 丙 and the 18th for 丁; then box 2 gives 己 (the 19th) before 甲
    // (the 20th). 乙 in box 3 would be fifth, past the count of 4.
    QTest::newRow("overdue, due, then the lower box and the nearer day")
        << nb << 4 << QStringList{u"丙丙丙丙"_s, u"丁丁丁丁"_s, u"己己己己"_s, u"甲甲甲甲"_s} << 2;
    // `due` counts the due idioms among those dealt, not in the notebook: two are due, one is
    // dealt, so 1.
    QTest::newRow("fewer asked") << nb << 1 << QStringList{u"丙丙丙丙"_s} << 1;
    QTest::newRow("more asked than there are: never the learned one")
        << nb << 9
        << QStringList{u"丙丙丙丙"_s, u"丁丁丁丁"_s, u"己己己己"_s, u"甲甲甲甲"_s, u"乙乙乙乙"_s}
        << 2;
    // Box and due day are equal throughout. 丙 was met a minute earlier and leads; 甲 and 丁 tie
    // fully, so their places in the pool decide.
    Notebook ties;
    ties[u"丁丁丁丁"_s] = scheduled(1, kToday, t);
    ties[u"甲甲甲甲"_s] = scheduled(1, kToday, t);
    ties[u"丙丙丙丙"_s] = scheduled(1, kToday, t.addSecs(-60));
    QTest::newRow("a tie goes to the one met longest ago, then the pool's order")
        << ties << 3 << QStringList{u"丙丙丙丙"_s, u"甲甲甲甲"_s, u"丁丁丁丁"_s} << 3;
    // 丙 has the nearest due day but stands in box 5, so both idioms of box 3 go ahead of it;
    // between those, five misses beat two.
    Notebook nothingDue;
    nothingDue[u"甲甲甲甲"_s] = scheduled(3, kToday.addDays(3), t, 2);
    nothingDue[u"乙乙乙乙"_s] = scheduled(3, kToday.addDays(3), t, 5);
    nothingDue[u"丙丙丙丙"_s] = scheduled(5, kToday.addDays(1), t);
    QTest::newRow("nothing due: the weakest anyway, the more missed first")
        << nothingDue << 2 << QStringList{u"乙乙乙乙"_s, u"甲甲甲甲"_s} << 0;
    // Due today, so only its absence from the pool keeps it out.
    QTest::newRow("not in the pool: never dealt")
        << Notebook{{u"外外外外"_s, scheduled(1, kToday, t)}} << 4 << QStringList{} << 0;
  }
  void aReviewDealsWhatIsDueThenTheWeakest() {
    QFETCH(Notebook, notebook);
    QFETCH(int, count);
    QFETCH(QStringList, dealt);
    QFETCH(int, due);
    const QStringList pool = {u"己己己己"_s, u"戊戊戊戊"_s, u"甲甲甲甲"_s,
                              u"丙丙丙丙"_s, u"乙乙乙乙"_s, u"丁丁丁丁"_s};
    const ReviewChoice choice = chooseReview(notebook, pool, kToday, count);
    // Compares the lists in order, so a right choice dealt in the wrong order fails too.
    QCOMPARE(choice.idioms, dealt);
    QCOMPARE(choice.due, due);
  }
};

// The tests work on values alone and need no application object or event loop.
QTEST_APPLESS_MAIN(ReviewScheduleTest)
#include "test_review_schedule.moc"
