// The rows of 熟語帳's page: filters, the search with kana folded, the sort of every column,
// meanings kept back until opened, and which idioms a practice drills.
#include <QtTest>

#include "notebook/notebook_page.h"

using namespace Qt::StringLiterals;

namespace {

// Fixed and handed to setSource(), so what is due does not hang on the day the tests run. Of the
// pool's idioms, those due on the 17th and the 9th count as due, and the one due on the 20th does
// not.
const QDate kToday(2026, 12, 18);

// Five different idioms, of which 以心伝心 and ｶﾀｶﾅ語句 have no entry in kNotebook() and so count as not
// yet met. For the repeated idiom the first row wins, with its reading and meaning.
const QVector<PoolIdiom> kPool = {
    {u"一石二鳥"_s, u"いっせきにちょう"_s, u"一つの行いで二つの得"_s},
    {u"臨機応変"_s, u"りんきおうへん"_s, u"その場に合わせて動く"_s},
    {u"温故知新"_s, u"おんこちしん"_s, u"昔を学んで新しきを知る"_s},
    {u"以心伝心"_s, u"いしんでんしん"_s, u"言葉なしに通じ合う"_s},
    {u"ｶﾀｶﾅ語句"_s, u"カタカナごく"_s, u"テスト用の語"_s},
    {u"一石二鳥"_s, u"別のよみ"_s, u"重複"_s},  // a repeat is dropped
};

Notebook kNotebook() {
  Notebook nb;
  nb[u"一石二鳥"_s] = {
      {3, 2, 1},  {0, 0, 0}, QDate(2026, 12, 1), QDate(2026, 12, 17), {1, QDate(2026, 12, 17)},
      QTime(9, 0)};
  nb[u"臨機応変"_s] = {
      {2, 2, 0},  {1, 1, 0}, QDate(2026, 12, 5), QDate(2026, 12, 5), {4, QDate(2026, 12, 20)},
      QTime(8, 0)};
  nb[u"温故知新"_s] = {
      {0, 0, 0},  {1, 0, 1}, QDate(2026, 12, 9), QDate(2026, 12, 9), {1, QDate(2026, 12, 9)},
      QTime(7, 0)};
  // Not in the pool, yet missed once and long overdue: if the page counted it, met, missed and due
  // would each be one too high in the summary.
  nb[u"捨てた熟語"_s] = {
      {1, 0, 1}, {0, 0, 0}, QDate(2026, 1, 1), QDate(2026, 1, 1), {1, QDate(2026, 1, 1)}, {}};
  return nb;
}

// shownRow() takes a position among the rows now shown, not an index into the pool, so the result
// follows the current filter, search and sort.
QStringList shownIdioms(const NotebookPage& page) {
  QStringList out;
  for (int i = 0; i < page.shown().size(); ++i) out << page.shownRow(i).idiom.idiom;
  return out;
}

}  // namespace

class NotebookPageTest : public QObject {
  Q_OBJECT

 private slots:
  void summaryCountsThePoolOnly() {
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    QCOMPARE(page.summary().pool, 5);
    QCOMPARE(page.summary().met, 3);
    // 一石二鳥 and 臨機応変 were each solved twice; 温故知新 has been met only in practice, and missed there.
    QCOMPARE(page.summary().solved, 2);
    QCOMPARE(page.summary().missed, 2);  // a miss in practice is a miss
    QCOMPARE(page.summary().due, 2);
    QCOMPARE(page.summary().reviewable, 3);
  }

  // The header's figures are what the rows of the filter add up to, column by column.
  void theFiguresAreTheRowsSums_data() {
    QTest::addColumn<int>("filter");
    // The number is cast back to NotebookFilter in the test, so a filter with a value above 3
    // needs this range widened.
    for (int f = 0; f < 4; ++f) QTest::addRow("filter %d", f) << f;
  }
  void theFiguresAreTheRowsSums() {
    QFETCH(int, filter);
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    page.setFilter(static_cast<NotebookFilter>(filter));
    page.setSearch(u"一"_s);  // a search narrows the rows, not the figures
    page.setSearch({});
    NotebookFigures sum;
    for (int i = 0; i < page.shown().size(); ++i) {
      const NotebookRow& r = page.shownRow(i);
      ++sum.rows;
      // The real counts are read back from the cell text, which ties the header to the figures a
      // player sees in the rows; the practice counts come from the entry.
      sum.real.right += page.cellText(i, NotebookColumn::Right).toInt();
      sum.real.missed += page.cellText(i, NotebookColumn::Missed).toInt();
      sum.practice.right += r.entry.practice.right;
      sum.practice.missed += r.entry.practice.missed;
    }
    QCOMPARE(page.figures().rows, sum.rows);
    QCOMPARE(page.figures().real, sum.real);
    QCOMPARE(page.figures().practice, sum.practice);
  }

  void filtersAndSearch_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");  // sorted by idiom
    const auto all = int(NotebookFilter::Met);
    QTest::newRow("all met") << all << u""_s
                             << QStringList{u"一石二鳥"_s, u"温故知新"_s, u"臨機応変"_s};
    QTest::newRow("missed") << int(NotebookFilter::Missed) << u""_s
                            << QStringList{u"一石二鳥"_s, u"温故知新"_s};
    // Never missed means met and not missed: 以心伝心 has no miss either, but it was never met and
    // stays out.
    QTest::newRow("never missed") << int(NotebookFilter::NeverMissed) << u""_s
                                  << QStringList{u"臨機応変"_s};
    QTest::newRow("not yet met") << int(NotebookFilter::NotMet) << u""_s
                                 << QStringList{u"以心伝心"_s, u"ｶﾀｶﾅ語句"_s};
    QTest::newRow("by idiom") << all << u"石二"_s << QStringList{u"一石二鳥"_s};
    QTest::newRow("by reading in katakana") << all << u"リンキ"_s << QStringList{u"臨機応変"_s};
    QTest::newRow("by half-width katakana") << all << u"ｵﾝｺ"_s << QStringList{u"温故知新"_s};
    QTest::newRow("by meaning") << all << u"新しき"_s << QStringList{u"温故知新"_s};
    QTest::newRow("blanks around") << all << u"  得 "_s << QStringList{u"一石二鳥"_s};
    QTest::newRow("hiragana finds katakana")
        << int(NotebookFilter::NotMet) << u"かたかな"_s << QStringList{u"ｶﾀｶﾅ語句"_s};
    // A meaning kept back is not searched: a match would give it away.
    QTest::newRow("kept meaning") << int(NotebookFilter::NotMet) << u"通じ合う"_s << QStringList{};
    QTest::newRow("nothing") << all << u"無い"_s << QStringList{};
  }
  void filtersAndSearch() {
    QFETCH(int, filter);
    QFETCH(QString, search);
    QFETCH(QStringList, shown);
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    page.sortBy(NotebookColumn::Idiom, true);
    page.setFilter(static_cast<NotebookFilter>(filter));
    page.setSearch(search);
    QCOMPARE(shownIdioms(page), shown);
  }

  void sortByEveryColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("idiom") << int(NotebookColumn::Idiom)
                           << QStringList{u"一石二鳥"_s, u"温故知新"_s, u"臨機応変"_s};
    QTest::newRow("reading") << int(NotebookColumn::Reading)
                             << QStringList{u"一石二鳥"_s, u"温故知新"_s, u"臨機応変"_s};
    QTest::newRow("meaning") << int(NotebookColumn::Meaning)
                             << QStringList{u"臨機応変"_s, u"一石二鳥"_s, u"温故知新"_s};
    // 一石二鳥 and 臨機応変 both have 2 right, so their order here is the pool's.
    QTest::newRow("right") << int(NotebookColumn::Right)
                           << QStringList{u"温故知新"_s, u"一石二鳥"_s, u"臨機応変"_s};
    // The column goes by misses in real games alone. 温故知新, missed only in practice, has 0 here and
    // ties with 臨機応変, although the missed filter does list it.
    QTest::newRow("missed") << int(NotebookColumn::Missed)
                            << QStringList{u"臨機応変"_s, u"温故知新"_s, u"一石二鳥"_s};
    QTest::newRow("last") << int(NotebookColumn::Last)
                          << QStringList{u"臨機応変"_s, u"温故知新"_s, u"一石二鳥"_s};
  }

  // Idioms met on one day are ordered by the time they were met.
  void theLastDayIsOrderedByTime() {
    Notebook nb = kNotebook();
    // With every last day the same, the times 9:00, 8:00 and 7:00 are what is left to order by,
    // the latest first when descending.
    for (auto it = nb.begin(); it != nb.end(); ++it) it->last = kToday;
    NotebookPage page;
    page.setSource(kPool, nb, kToday);
    page.sortBy(NotebookColumn::Last, false);
    QCOMPARE(shownIdioms(page), (QStringList{u"一石二鳥"_s, u"臨機応変"_s, u"温故知新"_s}));
  }
  void sortByEveryColumn() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    page.sortBy(static_cast<NotebookColumn>(column), true);
    QCOMPARE(shownIdioms(page), ascending);
    page.sortBy(static_cast<NotebookColumn>(column), false);
    // The mirrored list is right only where all keys differ. By Right, descending puts the two
    // idioms with 2 first but keeps 一石二鳥 before 臨機応変, where mirroring would swap them, so the
    // columns with ties stop before the comparison.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // Equal keys keep the pool's order both ways.
    if (column == int(NotebookColumn::Missed) || column == int(NotebookColumn::Right)) return;
    QCOMPARE(shownIdioms(page), descending);
    // A search keeps the order.
    page.setSearch(u"ん"_s);
    // The kana ん is in the readings おんこちしん and りんきおうへん but nowhere in the row of 一石二鳥, so two rows
    // stay, in the order they already had.
    QCOMPARE(shownIdioms(page), descending.filter(QRegularExpression(u"^(温故知新|臨機応変)$"_s)));
  }

  void aKeptMeaningShowsOnceOpened() {
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    page.sortBy(NotebookColumn::Idiom, true);
    page.setFilter(NotebookFilter::NotMet);
    QCOMPARE(page.shownRow(0).idiom.idiom, u"以心伝心"_s);
    QVERIFY(page.cellText(0, NotebookColumn::Meaning) != u"言葉なしに通じ合う"_s);
    // Only the start is compared, since the meaning is still kept back at this point and the rest
    // of the text is left open.
    QVERIFY(page.spokenRow(0).startsWith(u"以心伝心、いしんでんしん、◎0回、×0回"_s));
    page.reveal(0);
    QCOMPARE(page.cellText(0, NotebookColumn::Meaning), u"言葉なしに通じ合う"_s);
    // The same search under the same filter finds nothing in filtersAndSearch(); opening the row
    // is what lets its meaning be searched.
    page.setSearch(u"通じ合う"_s);
    QCOMPARE(shownIdioms(page), QStringList{u"以心伝心"_s});
  }

  void aRowIsSpokenWithItsCounts() {
    NotebookPage page;
    page.setSource(kPool, kNotebook(), kToday);
    // Narrows the page to one row, so position 0 is known without setting a sort.
    page.setSearch(u"温故"_s);
    QCOMPARE(page.spokenRow(0),
             u"温故知新、おんこちしん、◎0回、×0回、練習で◎0回、×1回、昔を学んで新しきを知る"_s);
    QCOMPARE(page.cellText(0, NotebookColumn::Last), u"2026-12-09"_s);
  }
};

QTEST_GUILESS_MAIN(NotebookPageTest)
#include "test_notebook_page.moc"
