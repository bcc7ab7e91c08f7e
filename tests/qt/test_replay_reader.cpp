// The answer replay as a screen reader follows it: each step reaches the board's table as a
// move, and once the replay is over the table names the answer that the tiles show.
#include <QAccessible>
#include <QtTest>

#include "qt/board_widget.h"
#include "window_scene.h"

namespace {

struct Heard {
  QAccessible::Event type;
  int child;
};

// What the board widget told the accessibility layer.
QList<Heard> heard;

void listen(QAccessibleEvent* event) {
  if (dynamic_cast<view::BoardWidget*>(event->object()))
    heard << Heard{event->type(), event->child()};
}

QList<int> childrenOf(QAccessible::Event type) {
  QList<int> children;
  for (const Heard& h : heard)
    if (h.type == type) children << h.child;
  std::sort(children.begin(), children.end());
  return children;
}

QString rowRead(QAccessibleTableInterface* table, int row) {
  QString text;
  for (int column = 0; column < 4; ++column)
    text += table->cellAt(row, column)->text(QAccessible::Name);
  return text;
}

}  // namespace

class ReplayReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(listen);
    heard.clear();
  }
  void cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
  }

  void eachStepIsAMoveAndTheAnswerIsReadAfter() {
    WindowScene s;
    TForm1& f = *s.form;
    const int level = f.Level;
    QVERIFY(level >= 2);
    // The player moves a tile first: the replay starts from the question, not from this board.
    const int gap = f.Ban.SpaceNo;
    s.clickCell(gap % 4 ? gap - 1 : gap + 1);
    const std::array<TMapRec, 16> played = f.Ban.Map;
    s.click(f.BtnKaito);
    QVERIFY(f.KaitoShowing);
    s.view->board()->setFocus();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(s.view->board());
    QAccessibleTableInterface* table = board->tableInterface();
    auto nameOf = [&](int cell) {
      return table->cellAt(cell / 4, cell % 4)->text(QAccessible::Name);
    };

    heard.clear();
    s.tick();  // the first tick shows the count 0 and moves nothing
    QCOMPARE(childrenOf(QAccessible::NameChanged), QList<int>{});
    for (int step = 1; step <= level; ++step) {
      const int from = f.Ban.OldSpaceNo[level - step];
      const int tile = f.Ban.MovePanelNo[level - step];
      const int gapBefore = f.ShownBoard().SpaceNo;
      heard.clear();
      s.tick();
      QCOMPARE(f.LblMoveCount.text, QString::number(step));
      // The tile went back to the cell it left in the scramble: that cell and the old gap are
      // renamed, and the reader's focus follows the tile, as after a player's move.
      QCOMPARE(childrenOf(QAccessible::NameChanged),
               (QList<int>{std::min(from, gapBefore), std::max(from, gapBefore)}));
      QCOMPARE(childrenOf(QAccessible::Focus), QList<int>{from});
      QCOMPARE(nameOf(from), f.TextMoji[tile].text);
      QCOMPARE(nameOf(gapBefore), QStringLiteral("すき間"));
    }
    heard.clear();
    s.tick();  // the last tick drops the waiting tile into its home
    QVERIFY(!f.KaitoShowing);
    QCOMPARE(childrenOf(QAccessible::NameChanged), QList<int>{f.Ban.OutPanelNo});

    for (int row = 0; row < 4; ++row) QCOMPARE(rowRead(table, row), f.Mondai[row]);
    QVERIFY(f.PanelHint[0].visible);
    // The board played stays as the player left it: that is what the saved game holds.
    for (int c = 0; c < 16; ++c) QCOMPARE(f.Ban.Map[c].No, played[c].No);
  }

  // A stopped replay leaves the tiles where it stood, and the table reads them there.
  void aStoppedReplayIsReadWhereItStopped() {
    WindowScene s;
    TForm1& f = *s.form;
    s.click(f.BtnKaito);
    s.tick();
    s.tick();
    s.click(f.BtnKaito);
    QVERIFY(!f.KaitoShowing);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(s.view->board());
    const Board& shown = f.ShownBoard();
    for (int c = 0; c < 16; ++c) {
      const int tile = shown.Map[c].No;
      QCOMPARE(board->child(c)->text(QAccessible::Name),
               tile >= 0 ? f.TextMoji[tile].text : QStringLiteral("すき間"));
      if (tile < 0) continue;
      QCOMPARE(s.widget(f.PanelMoji[tile])->geometry().topLeft(),
               s.view->board()->mapToParent(s.view->board()->cellRect(c).topLeft()));
    }
    QVERIFY(f.WaitingTileUp());
  }
};

QTEST_MAIN(ReplayReaderTest)
#include "test_replay_reader.moc"
