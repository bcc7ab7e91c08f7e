// A board whose question is over, and the moments around play, as the player meets them through
// Qt's own delivery of keys and clicks: a finished board hands the keys to ［出題］ and answers
// a refused press with a note and a sound; nothing is played behind the title; a result picture
// goes on a click or Escape; the practice count takes digits only and lets the game's letters by.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "qt/board_widget.h"
#include "qt/finished_board.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

using Step = std::function<void(WindowScene&)>;

// The tile beside the gap, slid by the model (set-up, not the input under test).
void slideOnce(WindowScene& s) {
  const int gap = s.form->Ban.SpaceNo;
  s.form->PanelMojiClick(s.form->Ban.Map[gap % 4 ? gap - 1 : gap + 1].No);
  s.view->sync();
}

// Lets the window finish what it put off until the events on their way are done (where the keys
// go after a change, what the reader is told).
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

QWidget* nextQuestion(WindowScene& s) {
  return s.widget(s.form->BtnShutudai);
}

view::BoardNote* note(WindowScene& s) {
  for (QWidget* w : s.view->findChildren<QWidget*>())
    if (auto* n = dynamic_cast<view::BoardNote*>(w)) return n;
  return nullptr;
}

// A key press as the window system delivers it, at `timestamp` milliseconds of its clock.
void pressAt(QWidget* target, int key, quint64 timestamp) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Space ? u" "_s : QString());
    e.setTimestamp(timestamp);
    QApplication::sendEvent(target, &e);
  }
}

// Practice mode, the count box with the keys, as a click on 練習 leaves it.
QLineEdit* countBoxOfPractice(WindowScene& s) {
  QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
  QLineEdit* box = s.countBox();
  if (QApplication::focusWidget() != box) qFatal("practice did not give the count box the keys");
  return box;
}

int notebookLines(const TForm1& f) {
  return static_cast<int>(f.Jukugocho().size());
}

}  // namespace

class TestFinishedBoard : public QObject {
  Q_OBJECT

 private slots:
  // However the board came to take no more moves, the keys go on to ［出題］, the board wears
  // its quiet frame instead of the ring, and a press of the next question's key works from there.
  void keysGoToTheNextQuestion_data() {
    QTest::addColumn<Step>("finish");
    QTest::newRow("judged by Space") << Step([](WindowScene& s) { s.key(Qt::Key_Space); });
    QTest::newRow("judged by Enter after a move") << Step([](WindowScene& s) {
      slideOnce(s);
      s.key(Qt::Key_Return);
    });
    QTest::newRow("judged by a click on the waiting tile")
        << Step([](WindowScene& s) { s.click(s.form->PanelMoji[s.form->Ban.OutPanelNo]); });
    QTest::newRow("given up, the replay stopped at once") << Step([](WindowScene& s) {
      s.key(Qt::Key_A);
      s.key(Qt::Key_A);
    });
    QTest::newRow("given up, the replay played to its end") << Step([](WindowScene& s) {
      s.key(Qt::Key_A);
      for (int i = 0; i <= s.form->Level + 2; ++i) s.tick();
    });
    QTest::newRow("given up, brought back by 練習 and 本番") << Step([](WindowScene& s) {
      s.key(Qt::Key_A);
      s.key(Qt::Key_A);
      s.view->board()->setFocus(Qt::TabFocusReason);
      QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
      QTest::mouseClick(s.modeButton(u"本番"_s), Qt::LeftButton);
      s.view->board()->setFocus(Qt::TabFocusReason);
      s.view->sync();
    });
  }
  void keysGoToTheNextQuestion() {
    QFETCH(Step, finish);
    WindowScene s;
    finish(s);
    settle();
    QVERIFY(!s.form->BoardTakesMoves());
    QVERIFY(s.view->board()->finished());
    if (QApplication::focusWidget() == s.view->board()) {
      // Brought back under a control the player used: the keys stay there until the board is
      // asked for something, which it refuses and hands them on.
      s.key(Qt::Key_Left);
      settle();
    }
    QCOMPARE(QApplication::focusWidget(), nextQuestion(s));
    s.key(Qt::Key_N);
    settle();
    QVERIFY(s.form->BoardTakesMoves() && s.form->WaitingTileUp());
    QCOMPARE(QApplication::focusWidget(), s.view->board());
    QVERIFY(!s.view->board()->finished());
  }

  // Every press a finished board refuses is answered the same way: a note over the board that
  // says how to go on, the same words for a screen reader, a short sound, and the keys on
  // ［出題］. Nothing of the game changes.
  void aRefusedPressIsAnswered_data() {
    QTest::addColumn<Step>("press");
    QTest::addColumn<bool>("sound");
    const auto arrowOnNext = [](WindowScene& s) { QTest::keyClick(nextQuestion(s), Qt::Key_Up); };
    QTest::newRow("an arrow while ［出題］ has the keys") << Step(arrowOnNext) << true;
    QTest::newRow("an arrow, sounds off") << Step(arrowOnNext) << false;
    QTest::newRow("a click on a tile") << Step([](WindowScene& s) { s.clickCell(5); }) << true;
    QTest::newRow("a click on the dropped waiting tile")
        << Step([](WindowScene& s) { s.click(s.form->PanelMoji[s.form->Ban.OutPanelNo]); }) << true;
    // The key that judged, pressed again at once: the verdict would be skipped unseen.
    QTest::newRow("Space again at once on ［出題］")
        << Step([](WindowScene& s) { pressAt(nextQuestion(s), Qt::Key_Space, 100); }) << true;
    QTest::newRow("Enter again at once on ［出題］")
        << Step([](WindowScene& s) { pressAt(nextQuestion(s), Qt::Key_Return, 900); }) << true;
    QTest::newRow("Space on the board, Tabbed back to") << Step([](WindowScene& s) {
      s.view->board()->setFocus(Qt::BacktabFocusReason);
      QTest::keyClick(s.view->board(), Qt::Key_Space);
    }) << true;
  }
  void aRefusedPressIsAnswered() {
    QFETCH(Step, press);
    QFETCH(bool, sound);
    WindowScene s;
    s.form->CheckBoxSound.checked = sound;
    pressAt(s.view->board(), Qt::Key_Space, 0);  // judges
    settle();
    QCOMPARE(QApplication::focusWidget(), nextQuestion(s));
    QCOMPARE(s.form->FinishedBoardRefusals(), 0);
    QVERIFY(!note(s)->isVisible());
    const QString before = gameSignature(*s.form, s.host);
    const int notebook = notebookLines(*s.form);
    s.host.sounds.clear();
    press(s);
    settle();
    QCOMPARE(s.form->FinishedBoardRefusals(), 1);
    QVERIFY(note(s)->isVisible());
    QCOMPARE(note(s)->text(), u"［出題］(N) で次の問題へ"_s);
    QCOMPARE(s.host.sounds, sound ? QStringList{u"refuse.wav"_s} : QStringList{});
    QCOMPARE(QApplication::focusWidget(), nextQuestion(s));
    QCOMPARE(gameSignature(*s.form, s.host), before);
    QCOMPARE(notebookLines(*s.form), notebook);
    // The note stands over the board.
    const QRect board = s.view->board()->geometry();
    QVERIFY(board.contains(note(s)->geometry()));
  }

  // Once the verdict has been on screen a moment, Space on ［出題］ presses it; the note goes
  // with the new question.
  void spaceAfterTheVerdictSetsTheNextQuestion() {
    WindowScene s;
    pressAt(s.view->board(), Qt::Key_Space, 5000);
    settle();
    pressAt(nextQuestion(s), Qt::Key_Space, 5100);
    QVERIFY(note(s)->isVisible());
    pressAt(nextQuestion(s), Qt::Key_Space, 6200);
    settle();
    QVERIFY(s.form->BoardTakesMoves() && s.form->WaitingTileUp());
    QVERIFY(!note(s)->isVisible());
    QCOMPARE(QApplication::focusWidget(), s.view->board());
  }

  // The note says the way on that the board's state asks for.
  void theNoteNamesTheWayOn() {
    WindowScene s;
    s.key(Qt::Key_A);  // the replay runs
    s.clickCell(0);
    QCOMPARE(note(s)->text(), u"正解例を再生中です。［正解例］(A) で止めます"_s);
    s.form->Stage = 0;  // as after a cleared tenth stage
    s.form->KaitoShowing = false;
    QCOMPARE(view::finishedBoardNote(*s.form), u"［出題］(N) で次のゲームへ"_s);
  }

  // During the title nothing is played by the keys, and the title lasts its three ticks. A click
  // on the waiting tile, which the window allows there, judges, but 熟語帳 keeps no line of a
  // question nobody saw.
  void nothingIsPlayedBehindTheTitle_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("Space") << QList<int>{Qt::Key_Space};
    QTest::newRow("Enter") << QList<int>{Qt::Key_Return};
    QTest::newRow("four arrows and Space")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space};
  }
  void nothingIsPlayedBehindTheTitle() {
    QFETCH(QList<int>, keys);
    WindowScene s(false);
    QApplication::setActiveWindow(s.view.get());
    QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
    QCOMPARE(QApplication::focusWidget(), s.view->board());
    const QString before = gameSignature(*s.form, s.host);
    for (int key : keys) s.key(key);
    QCOMPARE(gameSignature(*s.form, s.host), before);
    s.tick();
    s.tick();
    QVERIFY(s.form->Title);  // the keys did not shorten it
    s.tick();
    QVERIFY(!s.form->Title);
    QVERIFY(s.form->BoardTakesMoves() && s.form->WaitingTileUp());
    QCOMPARE(s.form->LblMoveCount.text, u"0"_s);
    QCOMPARE(notebookLines(*s.form), 0);
  }
  void aClickDuringTheTitleIsNotRecorded() {
    WindowScene s(false);
    s.click(s.form->PanelMoji[s.form->Ban.OutPanelNo]);
    QVERIFY(!s.form->WaitingTileUp());  // judged, as the window allows
    QCOMPARE(notebookLines(*s.form), 0);
    for (int i = 0; i < 3; ++i) s.tick();
    QVERIFY(!s.form->Title);
    s.key(Qt::Key_N);
    s.key(Qt::Key_Space);  // judged after the title: recorded
    QCOMPARE(notebookLines(*s.form), 4);
  }

  // A result picture goes on the pointer, a click, or Escape; while the waiting tile is up (the
  // title) none of them takes it away.
  void resultPictureGoes_data() {
    QTest::addColumn<Step>("dismiss");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<bool>("gone");
    const Step pointer = [](WindowScene& s) { QTest::mouseMove(s.widget(s.form->ImgTitle)); };
    const Step click = [](WindowScene& s) { s.click(s.form->ImgTitle); };
    const Step escape = [](WindowScene& s) { s.key(Qt::Key_Escape); };
    QTest::newRow("pointer") << pointer << true << true;
    QTest::newRow("click") << click << true << true;
    QTest::newRow("Escape") << escape << true << true;
    QTest::newRow("click on the title") << click << false << false;
    QTest::newRow("Escape on the title") << escape << false << false;
  }
  void resultPictureGoes() {
    QFETCH(Step, dismiss);
    QFETCH(bool, judged);
    QFETCH(bool, gone);
    WindowScene s(judged);
    if (judged) {
      s.key(Qt::Key_Space);
      settle();
    }
    QVERIFY(s.form->ImgTitle.visible);
    const QString picture = s.form->ImgTitle.image;
    dismiss(s);
    QCOMPARE(!s.form->ImgTitle.visible, gone);
    if (!gone) QCOMPARE(s.form->ImgTitle.image, picture);
  }

  // The practice count takes digits only, half- or full-width; a letter is one of the game's
  // keys even there.
  void countBoxTakesDigitsOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << u"12"_s << u"12"_s;
    QTest::newRow("full-width digits") << u"１２"_s << u"１２"_s;
    QTest::newRow("a letter between digits") << u"1x2"_s << u"12"_s;
    QTest::newRow("signs and spaces") << u"-1 +."_s << u"1"_s;
    QTest::newRow("full-width letters") << u"ａ１"_s << u"１"_s;
  }
  void countBoxTakesDigitsOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowScene s;
    QLineEdit* box = countBoxOfPractice(s);
    box->selectAll();
    for (const QChar c : typed) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(box, c.toLatin1());
      } else {
        QInputMethodEvent e;  // as an input method hands over what it composed
        e.setCommitString(QString(c));
        QApplication::sendEvent(box, &e);
      }
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(s.form->EditRenshuLevel.text, shown);
  }
  void lettersInTheCountBoxPressTheGame_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modals");
    QTest::newRow("J opens 熟語帳") << int(Qt::Key_J) << 1;
    QTest::newRow("S opens the results") << int(Qt::Key_S) << 1;
    QTest::newRow("E opens the editor") << int(Qt::Key_E) << 1;
    QTest::newRow("H, greyed out, reaches nothing") << int(Qt::Key_H) << 0;
  }
  void lettersInTheCountBoxPressTheGame() {
    QFETCH(int, key);
    QFETCH(int, modals);
    WindowScene s;
    QLineEdit* box = countBoxOfPractice(s);
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(s.host.modals, modals);
    QCOMPARE(box->text(), before);
  }
};

QTEST_MAIN(TestFinishedBoard)
#include "test_finished_board.moc"
