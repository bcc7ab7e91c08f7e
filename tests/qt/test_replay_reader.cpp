// The answer replay as a screen reader follows it: each step reaches the board's table as a
// move (the two cells renamed, the reader's focus on the cell the tile moved into, as after a
// player's move; a board laid out anew puts it back on the gap), and once the replay is over the
// table names the answer that the tiles show. The events a reader hears need a live
// accessibility bridge, which the offscreen platform lacks: tests/e2e/screen_reader.py hears them
// through AT-SPI.
#include <QAccessible>
#include <QtTest>

#include "qt/board_widget.h"
#include "window_scene.h"

namespace {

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

    const QList<QString> started = [&] {
      QList<QString> names;
      for (int c = 0; c < 16; ++c) names << nameOf(c);
      return names;
    }();
    s.tick();  // the first tick shows the count 0 and moves nothing
    for (int c = 0; c < 16; ++c) QCOMPARE(nameOf(c), started[c]);
    for (int step = 1; step <= level; ++step) {
      const int from = f.Ban.OldSpaceNo[level - step];
      const int tile = f.Ban.MovePanelNo[level - step];
      // The cell the tile left in the scramble is the gap now; the tile goes back there.
      QCOMPARE(f.ShownBoard().SpaceNo, from);
      int leaves = -1;
      for (int c = 0; c < 16; ++c)
        if (nameOf(c) == f.TextMoji[tile].text) leaves = c;
      s.tick();
      QCOMPARE(f.LblMoveCount.text, QString::number(step));
      QCOMPARE(nameOf(from), f.TextMoji[tile].text);
      QCOMPARE(nameOf(leaves), QStringLiteral("すき間"));
      // As after a player's move, the reader's focus stands on the tile that moved.
      QCOMPARE(board->indexOfChild(board->focusChild()), from);
      QVERIFY(board->child(from)->state().focused);
    }
    s.tick();  // the last tick drops the waiting tile into its home
    QVERIFY(!f.KaitoShowing);
    QCOMPARE(nameOf(f.Ban.OutPanelNo), f.TextMoji[f.Ban.OutPanelNo].text);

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
