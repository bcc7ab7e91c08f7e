// 熟語帳's page on screen, driven through Qt's own events: the search follows an input method's
// unfinished text with kana folded, the header and the S key sort, the filter list and Tab reach
// everything, Enter opens a kept meaning, the pane follows the cursor and shows every word of its
// idiom at any size, and the button asks for a review.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include "dialog_scene.h"
#include "large_screen.h"
#include "notebook/notebook_texts.h"
#include "qt/focus_ring.h"
#include "qt/style.h"

using namespace Qt::StringLiterals;

namespace {

const QVector<PoolIdiom> kPool = {
    {u"一石二鳥"_s, u"いっせきにちょう"_s, u"一つの行いで二つの得"_s},
    {u"臨機応変"_s, u"りんきおうへん"_s, u"その場に合わせて動く"_s},
    {u"温故知新"_s, u"おんこちしん"_s, u"昔を学んで新しきを知る"_s},
    {u"以心伝心"_s, u"いしんでんしん"_s, u"言葉なしに通じ合う"_s},
};

Notebook notebook() {
  Notebook nb;
  nb[u"一石二鳥"_s] = {
      {3, 2, 1},   {0, 0, 0}, QDate(2026, 12, 1), QDate(2026, 12, 17), {1, QDate(2026, 12, 17)},
      QTime(9, 30)};
  nb[u"臨機応変"_s] = {
      {2, 2, 0},   {0, 0, 0}, QDate(2026, 12, 5), QDate(2026, 12, 5), {3, QDate(2026, 12, 20)},
      QTime(9, 30)};
  nb[u"温故知新"_s] = {
      {4, 0, 4},   {0, 0, 0}, QDate(2026, 12, 9), QDate(2026, 12, 9), {1, QDate(2026, 12, 9)},
      QTime(9, 30)};
  return nb;
}

QStringList column0(QTableView* t) {
  QStringList out;
  for (int r = 0; r < t->model()->rowCount(); ++r) out << t->model()->index(r, 0).data().toString();
  return out;
}

void compose(QWidget* w, const QString& preedit, const QString& commit = {}) {
  QInputMethodEvent e(preedit, {});
  if (!commit.isEmpty()) e.setCommitString(commit);
  QApplication::sendEvent(w, &e);
}

// The page's table (the results' grid is a table view too).
QTableView* notebookTable(Form2Dialog& d) {
  for (QTableView* t : d.findChildren<QTableView*>())
    if (t->accessibleName() == notebook_texts::kTableName) return t;
  return nullptr;
}

// The page is up with the search field in charge of the keyboard.
bool pageReady(Form2Dialog& d) {
  QApplication::setActiveWindow(&d);
  return QTest::qWaitForWindowActive(&d) &&
         QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); });
}

QLabel* labelReading(Form2Dialog& d, const QString& suffix) {
  for (QLabel* l : d.findChildren<QLabel*>())
    if (l->isVisible() && l->text().endsWith(suffix)) return l;
  return nullptr;
}

}  // namespace

class TestJukugochoPage : public QObject {
  Q_OBJECT

 private slots:
  void searchFollowsTheInputMethod() {
    DialogScene s;
    QStringList duringPreedit, afterCommit, afterClear;
    QString found;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      auto* search = d.findChild<QLineEdit*>();
      auto* table = notebookTable(d);
      QVERIFY(search && search->hasFocus());
      QCOMPARE(search->accessibleName(), notebook_texts::kSearchLabel);
      QCOMPARE(column0(table).size(), 3);
      compose(search, u"りんき"_s);  // not committed yet
      duringPreedit = column0(table);
      compose(search, {}, u"オンコ"_s);  // committed in katakana
      afterCommit = column0(table);
      found = labelReading(d, u"語"_s)->text();
      search->selectAll();
      QTest::keyClick(search, Qt::Key_Backspace);
      afterClear = column0(table);
      d.close();
    });
    s.form->ShowJukugocho(kPool, notebook());
    QCOMPARE(duringPreedit, QStringList{u"臨機応変"_s});
    QCOMPARE(afterCommit, QStringList{u"温故知新"_s});
    QCOMPARE(found, u"1語"_s);
    QCOMPARE(afterClear.size(), 3);
  }

  void headerAndKeySort() {
    DialogScene s;
    QStringList byIdiom, byIdiomDown, byMissedKey;
    int indicatorDuringSearch = -1, indicatorAfterSearch = -1;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      auto* table = notebookTable(d);
      QHeaderView* header = table->horizontalHeader();
      const QPoint idiomHeader(header->sectionViewportPosition(0) + 10, header->height() / 2);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, idiomHeader);
      byIdiom = column0(table);
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, idiomHeader);
      byIdiomDown = column0(table);
      table->setFocus();
      table->setCurrentIndex(table->model()->index(0, 4));  // the × column
      QTest::keyClick(table, Qt::Key_S);
      byMissedKey = column0(table);
      // The arrow stays on the column through a search and its clearing.
      auto* search = d.findChild<QLineEdit*>();
      search->setFocus();
      compose(search, {}, u"いっ"_s);
      indicatorDuringSearch = header->sortIndicatorSection();
      search->selectAll();
      QTest::keyClick(search, Qt::Key_Backspace);
      indicatorAfterSearch = header->sortIndicatorSection();
      d.close();
    });
    s.form->ShowJukugocho(kPool, notebook());
    QCOMPARE(byIdiom, (QStringList{u"一石二鳥"_s, u"温故知新"_s, u"臨機応変"_s}));
    QCOMPARE(byIdiomDown, (QStringList{u"臨機応変"_s, u"温故知新"_s, u"一石二鳥"_s}));
    QCOMPARE(byMissedKey, (QStringList{u"臨機応変"_s, u"一石二鳥"_s, u"温故知新"_s}));
    QCOMPARE(indicatorDuringSearch, 4);
    QCOMPARE(indicatorAfterSearch, 4);
  }

  // From the search field, Shift+Tab reaches the filter, whose arrows choose; Tab walks on to the
  // table, where Enter opens a kept meaning, and on to the button.
  void keyboardReachesEverything() {
    DialogScene s;
    QStringList notMet;
    QString keptMeaning, openedMeaning, spoken;
    QString afterTable;  // the button the focus reached, by its caption
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      auto* search = d.findChild<QLineEdit*>();
      auto* filter = d.findChild<QComboBox*>();
      auto* table = notebookTable(d);
      QTest::keyClick(search, Qt::Key_Backtab);
      QVERIFY(filter->hasFocus());
      for (int i = 0; i < 3; ++i) QTest::keyClick(filter, Qt::Key_Down);
      QCOMPARE(filter->currentText(), notebook_texts::kFilters[3]);
      notMet = column0(table);
      QTest::keyClick(filter, Qt::Key_Tab);
      QTest::keyClick(search, Qt::Key_Tab);
      QVERIFY(table->hasFocus());
      keptMeaning = table->model()->index(0, 2).data().toString();
      QTest::keyClick(table, Qt::Key_Return);
      openedMeaning = table->model()->index(0, 2).data().toString();
      spoken = table->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
      QTest::keyClick(table, Qt::Key_Tab);
      if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) afterTable = b->text();
      d.close();
    });
    s.form->ShowJukugocho(kPool, notebook());
    QCOMPARE(notMet, QStringList{u"以心伝心"_s});
    QCOMPARE(keptMeaning, notebook_texts::kMeaningKept);
    QCOMPARE(openedMeaning, u"言葉なしに通じ合う"_s);
    QCOMPARE(spoken,
             u"以心伝心、いしんでんしん、◎0回、×0回、まだ出会っていません、言葉なしに通じ合う"_s);
    QCOMPARE(afterTable, notebook_texts::kReview);
  }

  void theTableGrowsWithTheWindow_data() {
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("twice the size") << 2.0 << 2.0;
    QTest::newRow("twice as wide") << 2.0 << 1.0;
    QTest::newRow("twice as tall") << 1.0 << 2.0;
  }
  // The window grown: the table fills it to the sides and down to the button's band, its columns
  // fill the table, and the meaning takes the room the other columns leave.
  void theTableGrowsWithTheWindow() {
    QFETCH(double, across);
    QFETCH(double, down);
    DialogScene s;
    int meaningBefore = 0, meaningAfter = 0, columnsAfter = 0, tableInside = 0;
    int longestMeaning = 0;
    QRect tableAfter, paneAfter, buttonAfter;
    QSize windowAfter;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      QTableView* table = notebookTable(d);
      meaningBefore = table->columnWidth(2);
      const QSize grown(qRound(d.width() * across), qRound(d.height() * down));
      d.resize(grown);
      QTRY_COMPARE(d.size(), grown);
      QTRY_VERIFY(table->width() > d.width() - 2 || across == 1.0);
      QTRY_VERIFY(table->geometry().bottom() < labelReading(d, u"一石二鳥"_s)->geometry().top());
      meaningAfter = table->columnWidth(2);
      for (int c = 0; c < table->model()->columnCount(); ++c) columnsAfter += table->columnWidth(c);
      tableInside = table->viewport()->width();
      for (const PoolIdiom& p : kPool)
        longestMeaning = qMax(longestMeaning, table->fontMetrics().horizontalAdvance(p.meaning));
      tableAfter = table->geometry();
      paneAfter = labelReading(d, u"一石二鳥"_s)->geometry();
      buttonAfter = buttonReading(d, notebook_texts::kReview)->geometry();
      windowAfter = d.size();
      d.close();
    });
    s.form->ShowJukugocho(kPool, notebook());
    QCOMPARE(tableAfter.left(), 0);
    QCOMPARE(tableAfter.right(), windowAfter.width() - 1);
    QVERIFY(tableAfter.bottom() < paneAfter.top());
    QVERIFY(paneAfter.bottom() < buttonAfter.top());
    QVERIFY(buttonAfter.bottom() < windowAfter.height());
    // Down to the pane: no more room between them than the designed margin, scaled.
    const double scale = qMin(across, down);
    QVERIFY(paneAfter.top() - tableAfter.bottom() <= qCeil(8 * scale) + 1);
    QCOMPARE(columnsAfter, tableInside);
    if (across == 1.0) QCOMPARE(meaningAfter, meaningBefore);
    if (across > 1.0) QVERIFY(meaningAfter > meaningBefore * across - 2);
    // Wider than the design's shape, the room beyond it goes to the meaning: the longest one of
    // the table, cut at the designed size, shows whole.
    if (across > down) QVERIFY(meaningAfter > longestMeaning);
  }

  // Every control of the page carries the game's ring while it has the keyboard: the ring
  // stands around it, and its middle is drawn in the ring's colour.
  void everyControlWearsTheRing() {
    DialogScene s;
    QStringList bare;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      view::FocusRing* ring = nullptr;
      for (QWidget* w : d.findChildren<QWidget*>())
        if (auto* r = dynamic_cast<view::FocusRing*>(w)) ring = r;
      QVERIFY(ring);
      for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QRect at(focus->mapTo(&d, QPoint(0, 0)), focus->size());
        const QImage grab = d.grab().toImage();
        const QPoint band(ring->geometry().left() + 3, ring->geometry().center().y());
        if (!ring->isVisible() || !ring->geometry().contains(at) ||
            QColor(grab.pixel(band)) != view::focusRingColor())
          bare << QString::fromLatin1(focus->metaObject()->className());
        QTest::keyClick(focus, Qt::Key_Tab);
      }
      d.close();
    });
    s.form->ShowJukugocho(kPool, notebook());
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u", "_s)));
  }

  // The pane shows the row the cursor is on, moved by the arrows or a click, and its 「覚えた」
  // takes the idiom out of today's review.
  void thePaneFollowsTheCursor() {
    DialogScene s;
    QStringList seen;
    QString dueBefore, dueAfter, heard;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      QTableView* table = notebookTable(d);
      table->setFocus();
      QLabel* idiom = nullptr;
      for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == column0(table).value(0) && l->isVisible()) idiom = l;
      QVERIFY(idiom);
      seen << idiom->text();
      QTest::keyClick(table, Qt::Key_Down);
      seen << idiom->text();
      const QRect third = table->visualRect(table->model()->index(2, 1));
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third.center());
      seen << idiom->text();
      auto* learned = d.findChild<QCheckBox*>();
      QVERIFY(learned && learned->isEnabled() && !learned->isChecked());
      heard = learned->accessibleDescription();
      for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text().startsWith(u"今日の復習"_s)) dueBefore = l->text();
      QTest::mouseClick(learned, Qt::LeftButton, {}, QPoint(8, learned->height() / 2));
      for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text().startsWith(u"今日の復習"_s)) dueAfter = l->text();
      d.close();
    });
    s.host.clock = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    s.form->ShowJukugocho(kPool, notebook());
    // By the last day, the latest first.
    QCOMPARE(seen, (QStringList{u"一石二鳥"_s, u"温故知新"_s, u"臨機応変"_s}));
    QVERIFY(heard.startsWith(u"臨機応変、りんきおうへん、その場に合わせて動く、本番 2回"_s));
    QCOMPARE(dueBefore, u"今日の復習 2語"_s);
    QCOMPARE(dueAfter, u"今日の復習 2語"_s);  // 臨機応変 was not due
    QCOMPARE(s.form->JukugoLearnedChanges().value(u"臨機応変"_s), true);
  }

  // The idioms of the game's longest meaning and longest reading, at the designed size and twice
  // it: the reading and the meaning fit their places in the pane whole, and the reading column
  // holds the longest reading.
  void thePaneShowsEveryWord_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
  }
  void thePaneShowsEveryWord() {
    QFETCH(double, scale);
    const QVector<PoolIdiom> pool = {
        kPool[0],
        {u"因果応報"_s, u"いんがおうほう"_s,
         u"善い行いにも、そうでない行いにも、相応の報いがあること"_s},
        {u"情状酌量"_s, u"じょうじょうしゃくりょう"_s, u"事情をくみ取って、罰などを軽くすること"_s},
    };
    Notebook nb = notebook();
    nb[u"因果応報"_s] = nb[u"一石二鳥"_s];
    nb[u"因果応報"_s].lastTime = QTime(23, 0);
    nb[u"情状酌量"_s] = nb[u"一石二鳥"_s];
    DialogScene s;
    QStringList cut;
    QImage grab;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(pageReady(d));
      d.resize(d.size() * scale);
      QTRY_COMPARE(d.size(), d.minimumSize() * scale);
      QTableView* table = notebookTable(d);
      QCOMPARE(table->model()->index(0, 0).data().toString(), u"因果応報"_s);
      for (const PoolIdiom& p : pool)
        if (table->columnWidth(1) < table->fontMetrics().horizontalAdvance(p.reading))
          cut << u"reading column: "_s + p.reading;
      for (QLabel* l : d.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect needed = l->fontMetrics().boundingRect(
            l->contentsRect(), Qt::TextWordWrap * l->wordWrap() | int(l->alignment()), l->text());
        if (!l->contentsRect().contains(needed)) cut << l->text();
      }
      grab = d.grab().toImage();
      d.close();
    });
    s.form->ShowJukugocho(pool, nb);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_s)));
    if (const QByteArray dir = qgetenv("KUMINARABE_SCREENSHOT_DIR"); !dir.isEmpty())
      grab.save(QString::fromLocal8Bit(dir) + u"/jukugocho-pane-x%1.png"_s.arg(scale));
  }

  void thePracticeButtonClosesThePageAskingForIt() {
    DialogScene s;
    s.showForReal([&](Form2Dialog& d) {
      QPushButton* practice = buttonReading(d, notebook_texts::kReview);
      QVERIFY(practice && practice->isVisible() && practice->isEnabled());
      QTest::mouseClick(practice, Qt::LeftButton);
    });
    s.form->ShowJukugocho(kPool, notebook());
    QVERIFY(!s.form->Showing);
    QVERIFY(s.form->JukugoRenshuRequested());
  }
};

// The window may grow to twice its size: a screen with room for it.
QTEST_MAIN_ON_A_LARGE_SCREEN(TestJukugochoPage)

#include "test_jukugocho_page.moc"
