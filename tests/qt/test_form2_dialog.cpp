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
  // and not one the player clicks; the current cell, which a reader needs, wears the focus ring.
  void resultsHighlightNoCell() {
    DialogScene s;
    s.showForReal([&](Form2Dialog& d) {
      auto* grid = d.findChild<QTableWidget*>();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QVERIFY(grid->hasFocus());
      QCOMPARE(grid->currentRow(), 1);
      const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
      const auto highlighted = [&] {
        const QImage shot = grid->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
          for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == highlight) return true;
        return false;
      };
      const auto ringed = [&](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const QImage shot = grid->viewport()->grab().toImage();
        return shot.pixelColor(cell.center().x(), cell.top() + 3) == view::focusRingColor();
      };
      QVERIFY(!highlighted());
      QVERIFY(ringed(1, 0));
      const QRect other = grid->visualRect(grid->model()->index(3, 2));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
      QCOMPARE(grid->currentRow(), 3);
      QVERIFY(!highlighted());
      QVERIFY(ringed(3, 2));
      QVERIFY(!ringed(1, 0));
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
