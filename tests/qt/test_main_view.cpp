// The real widgets: the window builds with its designed geometry, a click reaches its handler,
// keys slide tiles, and the timer follows the model.
#include <QAccessible>
#include <QScreen>
#include <QtTest>

#include "app/form1.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"
#include "support/fixtures.h"

// Counts the focus leaving a widget.
class FocusEvents : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) ++count;
    return false;
  }
};

class MainViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folders_ = std::make_unique<GameFolders>();
    host_ = std::make_unique<FakeHost>(3);
    folders_->attach(*host_);
    form_ = std::make_unique<TForm1>(*host_);
    QVERIFY(form_->FormCreate());
    view_ = std::make_unique<view::MainView>(*form_, QStringLiteral(KUMINARABE_DATA_DIR));
    view_->sync();
    view_->show();
    for (int i = 0; i < 3; ++i) view_->tick();
  }
  void cleanup() {
    view_.reset();
    form_.reset();
  }

  void designedWindow() {
    QCOMPARE(view_->size(), QSize(605, 600));
    // It opens at its designed size, the smallest it takes; the largest is the screen's.
    QCOMPARE(view_->minimumSize(), QSize(605, 600));
    QCOMPARE(view_->maximumSize(), view_->screen()->size());
    QCOMPARE(view_->windowTitle(), QStringLiteral("くみならべ"));
    QWidget* tile6 = view_->widgetFor(form_->PanelMoji[6]);
    QVERIFY(tile6);
    const int cell = [&] {
      for (int c = 0; c < 16; ++c)
        if (form_->Ban.Map[c].No == 6) return c;
      return -1;
    }();
    if (cell >= 0)
      QCOMPARE(tile6->geometry(), QRect(60 + 80 * (cell % 4), 120 + 80 * (cell / 4), 80, 80));
    QWidget* waiting = view_->widgetFor(form_->PanelMoji[form_->Ban.OutPanelNo]);
    QCOMPARE(waiting->geometry().topLeft(), QPoint(60, 120 - 85));
    QVERIFY(view_->widgetFor(form_->BtnShutudai)->isEnabled());
    QVERIFY(!view_->widgetFor(form_->BtnRepeat)->isEnabled());
    QVERIFY(!view_->widgetFor(form_->ImgLogo)->isVisible());
  }

  void clickSlidesATile() {
    const int s = form_->Ban.SpaceNo;
    const int neighbourCell = s % 4 != 0 ? s - 1 : s + 1;
    const int tile = form_->Ban.Map[neighbourCell].No;
    QWidget* w = view_->widgetFor(form_->PanelMoji[tile]);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(form_->Ban.SpaceNo, neighbourCell);
    QCOMPARE(form_->LblMoveCount.text, QStringLiteral("1"));
    QCOMPARE(w->geometry().topLeft(), QPoint(60 + 80 * (s % 4), 120 + 80 * (s / 4)));
    QVERIFY(view_->widgetFor(form_->BtnRepeat)->isEnabled());
  }

  // The keys stay with the board through a click on a tile: the focus never leaves it, not even
  // between the press and the release (each change of focus repaints the whole board).
  void clickOnATileKeepsTheBoardFocused() {
    view_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view_.get()));
    view_->board()->setFocus();
    QVERIFY(view_->board()->hasFocus());
    FocusEvents seen;
    view_->board()->installEventFilter(&seen);
    const int s = form_->Ban.SpaceNo;
    const int neighbourCell = s % 4 != 0 ? s - 1 : s + 1;
    QWidget* tile = view_->widgetFor(form_->PanelMoji[form_->Ban.Map[neighbourCell].No]);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(form_->PanelMoveCount, 1);
    QVERIFY(view_->board()->hasFocus());
    QCOMPARE(seen.count, 0);
  }

  void arrowKeysAndEnter() {
    view_->activateWindow();
    const int s = form_->Ban.SpaceNo;
    // Right arrow moves the tile left of the gap to the right.
    const int key = s % 4 != 0 ? Qt::Key_Right : Qt::Key_Left;
    const int expectedCell = s % 4 != 0 ? s - 1 : s + 1;
    QWidget* board = view_->board();
    QTest::keyClick(board, Qt::Key(key));
    QCOMPARE(form_->Ban.SpaceNo, expectedCell);
    QTest::keyClick(board, Qt::Key_Return);
    QVERIFY(!form_->Kaitothu);  // judged
    QVERIFY(form_->LblHantei[0]->visible);
  }

  // In process, the interfaces a screen reader reads: the board is a table of cells named by
  // their characters, a cell's press action is a click, and labels read as text.
  void screenReaderInterfaces() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view_.get());
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view_->board());
    QCOMPARE(board->role(), QAccessible::Table);
    QVERIFY(window->indexOfChild(board) >= 0);
    QAccessibleTableInterface* table = board->tableInterface();
    QCOMPARE(table->rowCount(), 4);
    for (int cell = 0; cell < 16; ++cell) {
      QAccessibleInterface* c = table->cellAt(cell / 4, cell % 4);
      QCOMPARE(board->child(cell), c);
      QCOMPARE(c->role(), QAccessible::Button);
      const int tile = form_->Ban.Map[cell].No;
      QCOMPARE(c->text(QAccessible::Name),
               tile >= 0 ? form_->TextMoji[tile].text : QStringLiteral("すき間"));
    }
    for (int i = 0; i < window->childCount(); ++i)
      QVERIFY(!dynamic_cast<view::TileWidget*>(window->child(i)->object()));

    const int gap = form_->Ban.SpaceNo;
    const int beside = gap % 4 ? gap - 1 : gap + 1;
    const QString moved = board->child(beside)->text(QAccessible::Name);
    board->child(beside)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form_->Ban.SpaceNo, beside);
    QCOMPARE(board->child(gap)->text(QAccessible::Name), moved);

    QAccessibleInterface* mark =
        QAccessible::queryAccessibleInterface(view_->widgetFor(*form_->LblHantei[0]));
    QCOMPARE(mark->role(), QAccessible::StaticText);
    form_->PanelMojiClick(form_->Ban.OutPanelNo);
    view_->sync();
    QVERIFY2(mark->text(QAccessible::Name).contains(QStringLiteral("正解")),
             qPrintable(mark->text(QAccessible::Name)));
    QCOMPARE(mark->text(QAccessible::Description), QStringLiteral("1行目の判定"));
  }

  // Each arrangement gets cell objects of its own: a reader still standing on an object of the
  // last question must hear the first move of the next one, even when that move brings the same
  // tile into the same cell.
  void aNewArrangementGetsObjectsOfItsOwn() {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view_->board());
    QList<QAccessibleInterface*> before;
    for (int cell = 0; cell < 16; ++cell) before << board->child(cell);
    const int arrangement = view_->board()->arrangement();
    QTest::mouseClick(view_->widgetFor(form_->BtnShutudai), Qt::LeftButton);
    QVERIFY(view_->board()->arrangement() > arrangement);  // a new question was set
    for (int cell = 0; cell < 16; ++cell) {
      QAccessibleInterface* now = board->child(cell);
      QVERIFY2(!before.contains(now), qPrintable(QStringLiteral("cell %1").arg(cell)));
      QVERIFY(!now->state().invisible);
      QVERIFY(before[cell]->state().invisible);
      QCOMPARE(board->indexOfChild(before[cell]), cell);
    }
  }

  void timerFollowsTheModel() {
    form_->Timer1.interval = 700;
    view_->sync();
    auto* timer = view_->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 700);
    form_->FormCloseQuery();
    view_->sync();
    QVERIFY(!timer->isActive());
  }

 private:
  std::unique_ptr<GameFolders> folders_;
  std::unique_ptr<FakeHost> host_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<view::MainView> view_;
};

QTEST_MAIN(MainViewTest)
#include "test_main_view.moc"
