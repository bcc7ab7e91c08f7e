// The hint button, the answer replay (and stopping it) and the answer captions.
#include <QtTest>

#include "app/game_fixture.h"

namespace {

// Switches to practice mode, then enters a move count as a player would. The count includes the
// drop of the waiting tile, so the question's Level is one lower: 4 gives Level 3, and 1 gives
// Level 0, a question without slides.
void practiceQuestion(TForm1& f, int count) {
  f.RadioButtonHonbanChange(false);
  f.EditRenshuLevel.text = QString::number(count);
  f.EditRenshuLevelKeyDown(ui::Key::Enter);
}

QPointF at(const TForm1& f, int tile) {
  return {f.PanelMoji[tile].x, f.PanelMoji[tile].y};
}
// Where the model places cell `c`. Compared with at(), which reads the drawn tile, it shows
// whether the picture and the model agree.
QPointF cell(const TForm1& f, int c) {
  return {f.Ban.Map[c].X, f.Ban.Map[c].Y};
}

}  // namespace

class ReplayAndHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void hintShowsMeaningsInIdiomOrder() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    // Zeroed here so that the count below covers the hint click alone, not the start of the game.
    g.host.pumps = 0;
    f.BtnHintClick();
    QCOMPARE(g.host.pumps, 1);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(f.PanelHint[i].text, f.HintBun[i]);
      QVERIFY(f.PanelHint[i].visible);
      QCOMPARE(f.PanelHint[i].y, 142 + 78.5 * i);
    }
    // A tile's number is also its home cell, so t / 4 is the row of its idiom: tiles 0 to 3 take
    // the first caption's colour, 4 to 7 the second's.
    for (int t = 0; t < 16; ++t) QCOMPARE(f.TextMoji[t].fontColor, f.PanelHintColor[t / 4]);
    QVERIFY(!f.BtnHint.enabled);
    // No tile has moved yet, so the 10 is the hint's charge in moves.
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("10"));
  }

  void hintWhileSettingAQuestionDoesNothing() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    // Set by hand to imitate a click that arrives in the middle of setting a question. It must
    // cost no moves and show no captions.
    f.Shutudaithu = true;
    f.BtnHintClick();
    QCOMPARE(f.PanelMoveCount, 0);
    QVERIFY(!f.PanelHint[0].visible);
  }

  void replayTable() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    practiceQuestion(f, 4);  // Level 3
    QCOMPARE(f.Level, 3);
    // Copied before the player's slide, so the replay is checked against the question's own
    // scramble. Entry k holds the tile moved in scramble step k and the cell it left.
    const auto history = f.Ban.MovePanelNo;
    const auto cells = f.Ban.OldSpaceNo;
    // One slide takes the board away from the question's arrangement, so the replay has to rewind
    // it before it starts.
    g.wander(1);
    f.BtnKaitoClick();
    QVERIFY(f.KaitoShowing);
    QVERIFY(f.GiveUp);
    QVERIFY(!f.Kaitothu);
    QCOMPARE(f.BtnKaito.face.image, QStringLiteral("stop.png"));
    QCOMPARE(f.LblHelp.text, QStringLiteral("正解例を再生しています・・・"));
    QVERIFY(!f.BtnSeiseki.enabled);
    QVERIFY(!f.GroupBoxRenshu.enabled);
    QVERIFY(!f.EditRenshuLevel.enabled);
    QVERIFY(f.BtnKaito.enabled);
    // Replay starts from the question's first arrangement, the waiting tile above the board.
    for (int c = 0; c < 16; ++c)
      if (f.Ban.ShutudaiPanelNo[c] >= 0) QCOMPARE(at(f, f.Ban.ShutudaiPanelNo[c]), cell(f, c));
    QCOMPARE(at(f, f.Ban.OutPanelNo), QPointF(0, -85));

    g.host.sounds.clear();
    // The first tick only shows the count 0. It slides nothing and makes no sound.
    g.tick();
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("0"));
    QVERIFY(g.host.sounds.isEmpty());
    for (int s = 1; s <= 3; ++s) {
      g.tick();
      QCOMPARE(f.LblMoveCount.text, QString::number(s));
      // The history is walked backwards: with Level 3, s = 1 reads entry 2, the last scramble
      // step, and s = 3 reads entry 0. Each tile returns to the cell it left.
      QCOMPARE(at(f, history[3 - s]), cell(f, cells[3 - s]));
    }
    QCOMPARE(g.host.sounds.size(), 3);
    g.tick();  // finish
    QVERIFY(!f.KaitoShowing);
    // The drop of the waiting tile is the last move, so the count ends at Level + 1.
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("4"));
    for (int t = 0; t < 16; ++t) QCOMPARE(at(f, t), cell(f, t));
    QCOMPARE(f.BtnKaito.face.image, QStringLiteral("kaito.png"));
    QCOMPARE(f.LblHelp.text, QStringLiteral("[4個の四字熟語を横書きに揃えます]"));
    for (int i = 0; i < 4; ++i) {
      QVERIFY(f.PanelHint[i].visible);
      QVERIFY(f.PanelHint[i].text.contains(f.Mondai[i]));
    }
    QVERIFY(!f.BtnHint.enabled);
    QVERIFY(!f.BtnRepeat.enabled);
    QVERIFY(f.EditRenshuLevel.enabled);
    QVERIFY(f.GroupBoxRenshu.enabled);
    // The model keeps the player's board; clicks are refused until the next question.
    const int movesBefore = f.PanelMoveCount;
    // Picks the gap's neighbour in the same row: the cell to the left, or to the right when the
    // gap is in column 0 (gap 7 gives 6, gap 4 gives 5). A live board would slide that tile, so
    // only the lock can refuse it.
    g.clickCell(f.Ban.SpaceNo % 4 ? f.Ban.SpaceNo - 1 : f.Ban.SpaceNo + 1);
    QCOMPARE(f.PanelMoveCount, movesBefore);
  }

  void replayOfLevelZero() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    practiceQuestion(f, 1);
    f.BtnKaitoClick();
    g.tick();
    // With no slides to undo, the first tick shows 0 and the second already drops the waiting
    // tile.
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("0"));
    QVERIFY(f.KaitoShowing);
    g.tick();
    QVERIFY(!f.KaitoShowing);
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("1"));
  }

  void finishingTickRunsNoCountdown() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    practiceQuestion(f, 1);
    f.ImgTitleShowCount = 3;
    f.BtnKaitoClick();
    g.tick();
    // An ordinary replay tick raises this counter from 3 to 4. The tick that ends the replay must
    // leave it there.
    QCOMPARE(f.ImgTitleShowCount, 4);
    g.tick();  // finishes the replay
    QCOMPARE(f.ImgTitleShowCount, 4);
  }

  void stopMidway_data() {
    QTest::addColumn<bool>("hintFirst");
    QTest::newRow("no hint") << false;
    QTest::newRow("hint shown") << true;
  }
  void stopMidway() {
    QFETCH(bool, hintFirst);
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    if (hintFirst) f.BtnHintClick();
    f.BtnKaitoClick();  // real mode: gives up and saves
    QVERIFY(QFile::exists(g.folders.userFile("record1.dat")));
    // One starting tick and two slides. The second slide uses history entry Level - 2, the tile
    // remembered below.
    g.tick(3);
    const QPointF stopped = at(f, f.Ban.MovePanelNo[f.Level - 2]);
    f.BtnKaitoClick();
    QVERIFY(!f.KaitoShowing);
    // Stopping gives the hint back only if it was not already used on this question.
    QCOMPARE(f.BtnHint.enabled, !hintFirst);
    QVERIFY(!f.BtnRepeat.enabled);
    QVERIFY(f.ComboBoxKyu.enabled);
    QVERIFY(f.BtnSeiseki.enabled);
    QVERIFY(f.GiveUp);
    g.tick(2);
    QCOMPARE(at(f, f.Ban.MovePanelNo[f.Level - 2]),
             stopped);                            // tiles stay where the replay left them
    QCOMPARE(f.PanelHint[0].visible, hintFirst);  // no answers
  }

  void giveUpIsSavedOnceAndRetriesTheStage() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.clearStage();
    f.BtnKaitoClick();
    // With the first save out of the way, any further save would show as the file coming back.
    QFile::remove(g.folders.userFile("record1.dat"));
    f.BtnKaitoClick();  // stop
    f.BtnKaitoClick();  // replay again: nothing to give up, nothing saved
    QVERIFY(!QFile::exists(g.folders.userFile("record1.dat")));
    f.BtnShutudaiClick();  // ignored while the replay runs
    QCOMPARE(f.Stage, 2);
    QVERIFY(f.KaitoShowing);
    // One starting tick, Level slides and the finishing drop.
    g.tick(f.Level + 2);
    QVERIFY(!f.KaitoShowing);
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 2);  // given up: the same stage again
  }

  void replayOfAJudgedQuestionStillAdvances() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    // The question is solved and judged before the answer is asked for, so the replay gives
    // nothing up: no save is made, and the next question is stage 2.
    g.unscramble(true);
    QFile::remove(g.folders.userFile("record1.dat"));
    f.BtnKaitoClick();
    QVERIFY(!QFile::exists(g.folders.userFile("record1.dat")));
    g.tick(f.Level + 2);
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 2);
  }

  void answerButtonIgnoredWhileSaving() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    f.FileSaving = true;
    f.BtnKaitoClick();
    QVERIFY(!f.KaitoShowing);
    // Still being solved: the refused click must not have given the question up.
    QVERIFY(f.Kaitothu);
  }
};

QTEST_GUILESS_MAIN(ReplayAndHintsTest)
#include "test_replay_and_hints.moc"
