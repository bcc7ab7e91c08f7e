// The results table: achievements per grade, with the date-time in the player's locale.
#include <QLocale>
#include <QTest>

#include "form2_fixture.h"
#include "save/date_time.h"
#include "secondary/local_date_time.h"

using namespace Qt::StringLiterals;

namespace {

// The first heading is blank because that column holds the grade names. Expected full tables start
// with this row, so grade n is found in row n of the grid.
const QStringList kHeadings{QString(), u"免許皆伝"_s, u"総手数"_s, u"最短記録"_s};

// Works because FakeHost::showModal() runs onModal synchronously: open() comes back only after the
// hook has copied the cells and closed the window. If open() brings up no window, the result is an
// empty table and the comparison in the caller fails.
QVector<QStringList> tableShown(FakeHost& host, const std::function<void()>& open) {
  QVector<QStringList> cells;
  host.onModal = [&](TForm2& f) {
    cells = f.StringGrid1.cells;
    f.Close();
  };
  open();
  return cells;
}

}  // namespace

class TestForm2Results : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and data row, so dates show with slashes and colons whatever
  // machine runs the test.
  void init() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
  // Runs after a failed test too, so a locale set by dateTimeFollowsTheLocale() does not leak into
  // later tests.
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  void firstRunShowsPresets() {
    MainScene m;
    QVERIFY(m.startAndPlay());
    const auto cells = tableShown(m.host, [&] { m.form->BtnSeisekiClick(); });
    const QVector<QStringList> expected{kHeadings,
                                        {u"初級"_s, u"未達"_s, u"-"_s, u"200手"_s},
                                        {u"中級"_s, u"未達"_s, u"-"_s, u"350手"_s},
                                        {u"上級"_s, u"未達"_s, u"-"_s, u"550手"_s},
                                        {u"最上級"_s, u"未達"_s, u"-"_s, u"800手"_s}};
    QCOMPARE(cells, expected);
    QCOMPARE(m.form->Form2()->Form.caption, u"成績-くみならべ"_s);
  }

  // A whole game at 初級 played by the recorded solutions: ten stages of 6 to 15 moves (the
  // slides and the drop) make 105 moves, below the preset 200.
  void finishedGameSetsTheRecord() {
    MainScene m;
    QVERIFY(m.startAndPlay());
    for (int stage = 1; stage <= 10; ++stage) {
      m.solve();
      // No question is asked for after the tenth stage, so GameClear below is seen just as the
      // last solve() left it.
      if (stage < 10) m.form->BtnShutudaiClick();
    }
    QVERIFY(m.form->GameClear);
    const auto cells = tableShown(m.host, [&] { m.form->BtnSeisekiClick(); });
    // The date is FakeHost's fixed clock. Since 105 is below 200, the total also replaces the
    // preset in the last column. value(1) yields an empty list when the row is missing, so the
    // comparison fails without indexing past the end.
    QCOMPARE(cells.value(1),
             (QStringList{u"初級"_s, u"2026/12/15 10:30:00"_s, u"105手"_s, u"105手"_s}));
    QCOMPARE(cells.value(2), (QStringList{u"中級"_s, u"未達"_s, u"-"_s, u"350手"_s}));
  }

  // Achievements of earlier sessions, read at start: a total above the preset leaves the
  // preset as the record.
  void savedAchievements() {
    MainScene m;
    TSeiseki saved;
    // Day counts, one per grade. A zero stands for a grade not yet achieved and shows as 未達, with
    // a dash in the moves column.
    saved.Kaiden = {toDayCount(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))),
                    toDayCount(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 58))), 0, 0};
    saved.Tesu = {180, 412, 0, 0};
    saved.HighScore = {180, 350, 550, 800};
    // Must come before startAndPlay(), because the file is read at start.
    m.folders.writeUser(u"seiseki.dat"_s, toBytes(saved));
    QVERIFY(m.startAndPlay());
    const auto cells = tableShown(m.host, [&] { m.form->BtnSeisekiClick(); });
    const QVector<QStringList> expected{
        kHeadings,
        {u"初級"_s, u"2025/01/02 03:04:05"_s, u"180手"_s, u"180手"_s},
        {u"中級"_s, u"2026/11/30 23:59:58"_s, u"412手"_s, u"350手"_s},
        {u"上級"_s, u"未達"_s, u"-"_s, u"550手"_s},
        {u"最上級"_s, u"未達"_s, u"-"_s, u"800手"_s}};
    QCOMPARE(cells, expected);
  }

  void dateTimeFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    // The locale supplies the separators but not the order: year, month and day stay in that order
    // even for en_US and de_DE.
    QTest::newRow("ja_JP") << QLocale(u"ja_JP"_s) << u"2026/03/04 05:06:07"_s;
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << u"2026/03/04 05:06:07"_s;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << u"2026.03.04 05:06:07"_s;
    QTest::newRow("fi_FI") << QLocale(u"fi_FI"_s) << u"2026.03.04 05.06.07"_s;
    QTest::newRow("sv_SE") << QLocale(u"sv_SE"_s) << u"2026-03-04 05:06:07"_s;
  }
  void dateTimeFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    Form2Scene s;
    TSeiseki seiseki;
    // Index 3 is the last grade. Below the heading row it lands in grid row 4, and the date is
    // column 1, hence value(4).value(1).
    seiseki.Kaiden[3] = toDayCount(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    seiseki.Tesu[3] = 640;
    seiseki.HighScore[3] = 640;
    const auto cells = tableShown(s.host, [&] { s.form->ShowSeiseki(seiseki); });
    QCOMPARE(cells.value(4).value(1), shown);
  }

  void formatPadsEveryField() {
    const DateTimeSeparators separators{u"-"_s, u"."_s};
    // Year 987 is padded to four digits and second 9 to two. The empty braces in the second call
    // give the default separators, slash and colon.
    QCOMPARE(formatDateTime(QDateTime(QDate(987, 1, 2), QTime(0, 0, 9)), separators),
             u"0987-01-02 00.00.09"_s);
    QCOMPARE(formatDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), {}),
             u"2026/12/31 23:59:59"_s);
  }
};

QTEST_GUILESS_MAIN(TestForm2Results)
#include "test_form2_results.moc"
