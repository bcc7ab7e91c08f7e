// The secondary window on screen: it opens with the designed size and the role's widgets, and
// closes through the model.
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "dialog_scene.h"
#include "qt/form2_dialog.h"
#include "qt/style.h"
#include "secondary/form2.h"
#include "support/fixtures.h"

using namespace Qt::StringLiterals;

class TestForm2Dialog : public QObject {
  Q_OBJECT

 private slots:
  void helpOpensAndClosesWithTheCloseBox() {
    DialogScene s;
    s.folders.writeData(u"help.txt"_s, "line 1\r\nline 2\r\nlink\r\nend\r\n");
    bool checked = false;
    s.showForReal([&](Form2Dialog& d) {
      QVERIFY(d.isVisible());
      QCOMPARE(d.size(), QSize(504, 480));
      QCOMPARE(d.windowTitle(), u"操作方法-くみならべ"_s);
      auto* memo = d.findChild<QPlainTextEdit*>();
      QVERIFY(memo && memo->isVisible() && memo->isReadOnly());
      QCOMPARE(memo->geometry(), QRect(0, 0, 504, 377));
      QCOMPARE(memo->toPlainText(), u"line 1\nline 2\nlink\nend"_s);
      QVERIFY(!d.findChild<QTableWidget*>()->isVisible());
      QVERIFY(!buttonReading(d, u"OK"_s)->isVisible());
      checked = true;
      d.close();
    });
    s.form->ShowHelp();
    QVERIFY(checked);
    QVERIFY(!s.form->Showing);
    QVERIFY(s.host.questions.isEmpty());
  }

  void resultsShowTheGrid() {
    DialogScene s;
    QString record;
    s.showForReal([&](Form2Dialog& d) {
      auto* grid = d.findChild<QTableWidget*>();
      QVERIFY(grid && grid->isVisible());
      QCOMPARE(grid->rowCount(), 5);
      QCOMPARE(grid->columnWidth(1), 192);
      record = grid->item(4, 3)->text();
      d.close();
    });
    TSeiseki seiseki;
    seiseki.HighScore = {200, 350, 550, 800};
    s.form->ShowSeiseki(seiseki);
    QCOMPARE(record, u"800手"_s);
  }

  // The results are read, not edited: no cell is highlighted, not the first one (a grade's name)
  // and not one the player clicks. The current cell, which a reader needs, wears the focus ring
  // once a key has moved in the table, around its text: the ring crosses none of it.
  void resultsHighlightNoCell_data() {
    QTest::addColumn<std::function<void(QTableWidget*)>>("input");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ring");
    using Input = std::function<void(QTableWidget*)>;
    QTest::newRow("at the open") << Input([](QTableWidget*) {}) << 1 << 0 << false;
    QTest::newRow("a click on a cell") << Input([](QTableWidget* grid) {
      const QRect other = grid->visualRect(grid->model()->index(3, 2));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
    }) << 3 << 2 << false;
    QTest::newRow("Down") << Input([](QTableWidget* grid) { QTest::keyClick(grid, Qt::Key_Down); })
                          << 2 << 0 << true;
    QTest::newRow("a click, then Right") << Input([](QTableWidget* grid) {
      const QRect other = grid->visualRect(grid->model()->index(3, 2));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
      QTest::keyClick(grid, Qt::Key_Right);
    }) << 3 << 3 << true;
    QTest::newRow("keys, then a click") << Input([](QTableWidget* grid) {
      QTest::keyClick(grid, Qt::Key_Down);
      const QRect other = grid->visualRect(grid->model()->index(4, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
    }) << 4 << 1 << false;
  }
  void resultsHighlightNoCell() {
    QFETCH(std::function<void(QTableWidget*)>, input);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, ring);
    DialogScene s;
    s.showForReal([&](Form2Dialog& d) {
      auto* grid = d.findChild<QTableWidget*>();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QVERIFY(grid->hasFocus());
      const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
      input(grid);
      QCOMPARE(grid->currentRow(), row);
      QCOMPARE(grid->currentColumn(), column);
      const QImage shot = grid->viewport()->grab().toImage();
      const auto isRing = [&](QPoint at) {
        return shot.rect().contains(at) && shot.pixelColor(at) == view::focusRingColor();
      };
      int ringPixels = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
          QVERIFY2(shot.pixelColor(x, y) != highlight, "a cell is highlighted");
          ringPixels += isRing(QPoint(x, y));
        }
      const QRect cell = grid->visualRect(grid->model()->index(row, column));
      QCOMPARE(isRing(QPoint(cell.center().x(), cell.top() + 3)), ring);
      QCOMPARE(ringPixels > 0, ring);
      // The ring lies along the cell's edges, kFocusRingWidth deep; the text stands clear of
      // that band (before, the ring's inner line ran through a grade's first character).
      const int band = static_cast<int>(view::kFocusRingWidth);
      const QRect inside = cell.adjusted(band, band, -band, -band);
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QPoint at(x, y);
          if (isRing(at)) QVERIFY2(!inside.contains(at), "the ring reaches into the text");
          if (!ring && cell.contains(at) && qGray(shot.pixel(at)) < 128 && y > inside.top() &&
              y < inside.bottom())
            QVERIFY2(inside.contains(at), "the text runs into the ring's band");
        }
      d.close();
    });
    s.form->ShowSeiseki(TSeiseki{});
  }

  // Typing is an edit the model hears of; the close box then asks, and OK saves and closes.
  void editorForwardsTypingAndButtons() {
    DialogScene s;
    s.folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    s.host.confirmAnswers << false;
    s.showForReal([&](Form2Dialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>();
      QVERIFY(!memo->isReadOnly());
      QCOMPARE(memo->textCursor().position(), 6);  // the caret at the end
      QTest::keyClick(memo, Qt::Key_Return);
      QTest::keyClicks(memo, u"abc"_s);
      QCOMPARE(s.form->MemoHelp.lines, (QStringList{u"header"_s, u"abc"_s}));
      QVERIFY(!s.form->IsSaved());
      d.close();  // answered No: closes, the text stays in the model
      QVERIFY(!d.isVisible());
    });
    s.form->ShowTuikaMondai();
    QCOMPARE(s.host.questions.size(), 1);

    s.showForReal([&](Form2Dialog& d) {
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QVERIFY(!d.isVisible());
    });
    s.form->ShowTuikaMondai();
    QCOMPARE(QFile::exists(s.folders.userFile(u"NewTuikamondai.txt"_s)), true);
    QVERIFY(!s.form->Showing);
  }

  void doubleClickOnTheLinkLineOpensThePage() {
    DialogScene s;
    s.folders.writeData(u"help.txt"_s, "one\r\ntwo\r\nlink\r\nend\r\n");
    s.showForReal([&](Form2Dialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>();
      const QTextBlock link = memo->document()->findBlockByNumber(2);
      QTextCursor c(link);
      const QPoint at = memo->cursorRect(c).center() + QPoint(4, 0);
      QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(s.host.openedUrls.size(), 1);
      d.close();
    });
    s.form->ShowHelp();
  }
};

QTEST_MAIN(TestForm2Dialog)
#include "test_form2_dialog.moc"
