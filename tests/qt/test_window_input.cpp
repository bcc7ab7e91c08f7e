// Every control of the main window, worked as a player works it: through Qt's own delivery of
// mouse, key, wheel, shortcut, popup and accessibility events. One table checks that each input
// reaches the game with the value the player chose; its twin checks that a control the game has
// disabled takes no input of any kind.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "game/schedule.h"
#include "qt/board_widget.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

using Step = std::function<void(WindowScene&)>;
using Expect = std::function<bool(WindowScene&)>;

// Slides tiles (through the model: this is set-up, not the input under test) until the gap is on
// `cell`.
void moveGapTo(WindowScene& s, int cell) {
  TForm1& f = *s.form;
  while (f.Ban.SpaceNo != cell) {
    const int gap = f.Ban.SpaceNo;
    int from = gap % 4 < cell % 4 ? gap + 1 : gap % 4 > cell % 4 ? gap - 1 : -1;
    if (from < 0) from = gap / 4 < cell / 4 ? gap + 4 : gap - 4;
    f.PanelMojiClick(f.Ban.Map[from].No);
  }
  s.view->sync();
}

void slideOnce(WindowScene& s) {
  const int gap = s.form->Ban.SpaceNo;
  s.form->PanelMojiClick(s.form->Ban.Map[gap % 4 ? gap - 1 : gap + 1].No);
  s.view->sync();
}

void judge(WindowScene& s) {
  s.form->PanelMojiClick(s.form->Ban.OutPanelNo);
  s.view->sync();
}

bool judged(WindowScene& s) {
  return !s.form->WaitingTileUp() && s.form->LblHantei[0]->visible;
}

bool questionOn(WindowScene& s) {
  return s.form->Kaitothu && s.form->WaitingTileUp() && s.form->LblMoveCount.text == u"0"_s;
}

bool boardHasFocus(WindowScene& s) {
  return QApplication::focusWidget() == s.view->board();
}

// The tile that stood `offset` cells from the gap has slid into it.
Step arrow(int key, int offset) {
  return [key, offset](WindowScene& s) {
    moveGapTo(s, 5);
    const int tile = s.form->Ban.Map[5 + offset].No;
    s.key(key);
    if (s.form->Ban.Map[5].No != tile || s.form->Ban.SpaceNo != 5 + offset)
      QFAIL(qPrintable(u"the arrow did not slide the tile %1 cells away"_s.arg(offset)));
  };
}

bool newGameAt(WindowScene& s, int kyu) {
  const TForm1& f = *s.form;
  return f.Kyu == kyu && f.Stage == 1 && f.Level == firstLevel(kyu) &&
         f.LblStage.text == u"第1問"_s && f.TotalCount == 0 && f.LblTotalCount.text == u"0手"_s &&
         f.LblHighScore.text == u"%1手"_s.arg(kPresetHighScore[kyu]) && questionOn(s) &&
         s.grades()->currentIndex() == kyu - 1;
}

void pickInPopup(WindowScene& s, int index) {
  QComboBox* list = s.grades();
  list->showPopup();
  QAbstractItemView* items = list->view();
  QVERIFY(QTest::qWaitForWindowExposed(items->window()));
  const QRect r = items->visualRect(items->model()->index(index, 0));
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, r.center());
}

void wheel(QWidget* w, int steps) {
  const QPointF at = QRectF(w->rect()).center();
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

void accessiblePress(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a || !a->actionInterface()) return;
  const QStringList actions = a->actionInterface()->actionNames();
  for (const QString& name :
       {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
    if (actions.contains(name)) a->actionInterface()->doAction(name);
}

// What a screen reader does to a tile it reads as a button: its press action.
void screenReaderPress(QAccessibleInterface* tile) {
  QVERIFY(tile);
  QCOMPARE(tile->role(), QAccessible::Button);
  tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The window's accessible child whose name begins with `name`.
QAccessibleInterface* accessibleChild(QWidget* window, const QString& name) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < a->childCount(); ++i)
    if (a->child(i)->text(QAccessible::Name).startsWith(name)) return a->child(i);
  return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Expect)

class WindowInputTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlReachesTheGame_data() {
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("input");
    QTest::addColumn<Expect>("expect");
    const Step none = [](WindowScene&) {};

    // The board: tiles by mouse, the game keys by keyboard.
    QTest::newRow("tile, mouse") << none << Step([](WindowScene& s) {
      const int gap = s.form->Ban.SpaceNo;
      s.clickCell(gap % 4 ? gap - 1 : gap + 1);
    }) << Expect([](WindowScene& s) { return s.form->LblMoveCount.text == u"1"_s; });
    QTest::newRow("waiting tile, mouse")
        << none << Step([](WindowScene& s) { s.click(s.form->PanelMoji[s.form->Ban.OutPanelNo]); })
        << Expect(judged);
    QTest::newRow("tile, screen reader") << none << Step([](WindowScene& s) {
      const int gap = s.form->Ban.SpaceNo;
      QAccessibleInterface* board = QAccessible::queryAccessibleInterface(s.view->board());
      screenReaderPress(board->child(gap % 4 ? gap - 1 : gap + 1));
    }) << Expect([](WindowScene& s) { return s.form->LblMoveCount.text == u"1"_s; });
    QTest::newRow("waiting tile, screen reader") << none << Step([](WindowScene& s) {
      screenReaderPress(accessibleChild(s.view.get(), u"待っている駒"_s));
    }) << Expect(judged);
    QTest::newRow("Left slides the tile right of the gap")
        << none << arrow(Qt::Key_Left, +1) << Expect([](WindowScene&) { return true; });
    QTest::newRow("Up slides the tile below the gap")
        << none << arrow(Qt::Key_Up, +4) << Expect([](WindowScene&) { return true; });
    QTest::newRow("Right slides the tile left of the gap")
        << none << arrow(Qt::Key_Right, -1) << Expect([](WindowScene&) { return true; });
    QTest::newRow("Down slides the tile above the gap")
        << none << arrow(Qt::Key_Down, -4) << Expect([](WindowScene&) { return true; });
    QTest::newRow("Up with the gap in the top row")
        << Step([](WindowScene& s) { moveGapTo(s, 1); })
        << Step([](WindowScene& s) { s.key(Qt::Key_Up); })
        << Expect([](WindowScene& s) { return s.form->Ban.SpaceNo == 5; });
    QTest::newRow("Space drops") << none << Step([](WindowScene& s) { s.key(Qt::Key_Space); })
                                 << Expect(judged);
    QTest::newRow("Enter drops after a move")
        << Step(slideOnce) << Step([](WindowScene& s) { s.key(Qt::Key_Return); }) << Expect(judged);

    // The picture buttons by mouse, by shortcut and by keyboard focus.
    struct ButtonCase {
      const char* name;
      ui::Button TForm1::*button;
      int shortcut;
      Step prepare;
      Expect expect;
    };
    const Expect modalOpened = [](WindowScene& s) { return s.host.modals == 1; };
    const std::vector<ButtonCase> buttons{
        {"ヒント", &TForm1::BtnHint, Qt::Key_H, none,
         [](WindowScene& s) { return s.form->HintsShown() && !s.form->BtnHint.enabled; }},
        {"やり直し", &TForm1::BtnRepeat, Qt::Key_R, slideOnce,
         [](WindowScene& s) { return s.form->LblMoveCount.text == u"0"_s; }},
        {"正解例", &TForm1::BtnKaito, Qt::Key_A, none,
         [](WindowScene& s) { return s.form->KaitoShowing; }},
        {"出題", &TForm1::BtnShutudai, Qt::Key_N, judge,
         [](WindowScene& s) { return questionOn(s) && boardHasFocus(s); }},
        {"成績を見る", &TForm1::BtnSeiseki, Qt::Key_S, none, modalOpened},
        {"問題の追加", &TForm1::BtnTuikaMondai, Qt::Key_E, none, modalOpened},
        {"操作方法", &TForm1::BtnHelp, Qt::Key_F1, none, modalOpened}};
    for (const ButtonCase& b : buttons) {
      const auto member = b.button;
      const int shortcut = b.shortcut;
      QTest::addRow("%s, mouse", b.name)
          << b.prepare << Step([member](WindowScene& s) { s.click((*s.form).*member); })
          << b.expect;
      QTest::addRow("%s, shortcut", b.name)
          << b.prepare << Step([shortcut](WindowScene& s) { s.key(shortcut); }) << b.expect;
      QTest::addRow("%s, Tab and Space", b.name) << b.prepare << Step([member](WindowScene& s) {
        s.keyOn(s.widget((*s.form).*member), Qt::Key_Space);
      }) << b.expect;
      QTest::addRow("%s, Tab and Enter", b.name) << b.prepare << Step([member](WindowScene& s) {
        s.keyOn(s.widget((*s.form).*member), Qt::Key_Return);
      }) << b.expect;
    }

    // The grade list: every way of picking starts a new game at the grade picked.
    QTest::newRow("grade, popup by mouse")
        << none << Step([](WindowScene& s) { pickInPopup(s, 2); })
        << Expect([](WindowScene& s) { return newGameAt(s, 3); });
    QTest::newRow("grade, popup by keys") << none << Step([](WindowScene& s) {
      s.grades()->showPopup();
      QAbstractItemView* items = s.grades()->view();
      QVERIFY(QTest::qWaitForWindowExposed(items->window()));
      QTest::keyClick(items, Qt::Key_Down);
      QTest::keyClick(items, Qt::Key_Return);
    }) << Expect([](WindowScene& s) { return newGameAt(s, 2); });

    // Modes, sound and the practice count.
    const Expect practising = [](WindowScene& s) {
      return s.form->Renshu && s.form->LblHelp.text.contains(u"100手以下"_s) &&
             QApplication::focusWidget() == s.countBox();
    };
    QTest::newRow("練習, mouse") << none << Step([](WindowScene& s) {
      QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
    }) << practising;
    QTest::newRow("練習, Tab and Space")
        << none << Step([](WindowScene& s) { s.keyOn(s.modeButton(u"練習"_s), Qt::Key_Space); })
        << practising;
    // Arrows walk the mode pair: the focus stays on it, so the next arrow can walk back.
    QTest::newRow("練習, arrow from 本番")
        << none << Step([](WindowScene& s) { s.keyOn(s.modeButton(u"本番"_s), Qt::Key_Down); })
        << Expect([](WindowScene& s) {
             return s.form->Renshu && QApplication::focusWidget() == s.modeButton(u"練習"_s);
           });
    QTest::newRow("本番, mouse") << Step([](WindowScene& s) {
      s.practice(5);
    }) << Step([](WindowScene& s) { QTest::mouseClick(s.modeButton(u"本番"_s), Qt::LeftButton); })
                                 << Expect([](WindowScene& s) { return !s.form->Renshu; });
    QTest::newRow("sound, mouse") << none << Step([](WindowScene& s) {
      QTest::mouseClick(s.soundBox(), Qt::LeftButton, {}, QPoint(8, s.soundBox()->height() / 2));
    }) << Expect([](WindowScene& s) { return !s.form->CheckBoxSound.checked; });
    QTest::newRow("sound, Tab and Space")
        << none << Step([](WindowScene& s) { s.keyOn(s.soundBox(), Qt::Key_Space); })
        << Expect([](WindowScene& s) { return !s.form->CheckBoxSound.checked; });
    QTest::newRow("count, typed with Enter")
        << none << Step([](WindowScene& s) { s.practice(7); }) << Expect([](WindowScene& s) {
             return s.form->Level == 6 && questionOn(s) && boardHasFocus(s);
           });
    // As an input method types them: full-width digits are the same number.
    QTest::newRow("count, full-width digits") << none << Step([](WindowScene& s) {
      QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
      QInputMethodEvent typed;  // the input method hands over what it composed
      typed.setCommitString(u"１２"_s);
      QApplication::sendEvent(s.countBox(), &typed);
      QTest::keyClick(s.countBox(), Qt::Key_Return);
    }) << Expect([](WindowScene& s) {
      return s.form->Level == 11 && s.host.messages.isEmpty() && questionOn(s);
    });
    QTest::newRow("count, a refused count stays in the box")
        << none << Step([](WindowScene& s) { s.practice(101); }) << Expect([](WindowScene& s) {
             return s.form->Level == 0 && s.host.messages.size() == 1 &&
                    QApplication::focusWidget() == s.countBox();
           });
    QTest::newRow("count, click in the box")
        << Step([](WindowScene& s) { s.practice(5); })
        << Step([](WindowScene& s) { QTest::mouseClick(s.countBox(), Qt::LeftButton); })
        << Expect([](WindowScene& s) {
             return !s.form->BtnHint.enabled && s.form->LblHelp.text.contains(u"100手以下"_s);
           });

    // The result picture gives way to the pointer once the board has been judged.
    QTest::newRow("result picture, pointer moves onto it")
        << Step(judge) << Step([](WindowScene& s) { QTest::mouseMove(s.widget(s.form->ImgTitle)); })
        << Expect([](WindowScene& s) { return !s.form->ImgTitle.visible; });
  }
  void everyControlReachesTheGame() {
    QFETCH(Step, prepare);
    QFETCH(Step, input);
    QFETCH(Expect, expect);
    WindowScene s;
    prepare(s);
    input(s);
    QVERIFY2(expect(s), qPrintable(gameSignature(*s.form, s.host)));
  }

  // Picking the grade already in play changes nothing, by any way of picking.
  void sameGradeDoesNothing() {
    WindowScene s;
    slideOnce(s);
    const QString before = gameSignature(*s.form, s.host);
    pickInPopup(s, 0);
    s.keyOn(s.grades(), Qt::Key_Home);
    QCOMPARE(gameSignature(*s.form, s.host), before);
    QCOMPARE(s.grades()->currentIndex(), 0);
  }

  // A grade picked while the board is being judged is refused, and the list shows the grade in
  // play again.
  void refusedGradeIsPutBack() {
    WindowScene s;
    s.grades()->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(s.grades()->view()->window()));
    s.host.onPump = [&] {
      if (!s.form->Judging) return;
      QTest::keyClick(s.grades()->view(), Qt::Key_End);
      QTest::keyClick(s.grades()->view(), Qt::Key_Return);
    };
    judge(s);
    s.host.onPump = nullptr;
    QCOMPARE(s.form->Kyu, 1);
    QCOMPARE(s.grades()->currentIndex(), 0);
    QVERIFY(!s.grades()->view()->isVisible());  // the pick was made, and refused
  }

  // The grade changes only by a pick in the open list: a wheel turn or a key on the closed list
  // leaves the game as it is, and the list's own keys open it. Each row starts at a grade the
  // input could step away from.
  void gradeChangesOnlyByAPick_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("keys");  // on the closed list, then in the list it opens
    QTest::addColumn<int>("wheel");
    QTest::addColumn<int>("grade");  // 0: the game untouched
    QTest::newRow("wheel down") << 1 << QList<int>{} << 1 << 0;
    QTest::newRow("wheel up") << 2 << QList<int>{} << -1 << 0;
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown})
      QTest::addRow("key %x opens", key) << 1 << QList<int>{key} << 0 << 0;
    for (int key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp})
      QTest::addRow("key %x opens", key) << 2 << QList<int>{key} << 0 << 0;
    QTest::newRow("Down, Down, Escape")
        << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape} << 0 << 0;
    QTest::newRow("Down, Down, Down, Enter")
        << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << 0 << 3;
    QTest::newRow("End, End, Enter")
        << 1 << QList<int>{Qt::Key_End, Qt::Key_End, Qt::Key_Return} << 0 << 4;
    QTest::newRow("PageUp, PageUp, Enter")
        << 3 << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Return} << 0 << 1;
  }
  void gradeChangesOnlyByAPick() {
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    QFETCH(int, wheel);
    QFETCH(int, grade);
    WindowScene s;
    if (from != 1) pickInPopup(s, from - 1);
    QVERIFY(newGameAt(s, from));
    slideOnce(s);
    const QString before = gameSignature(*s.form, s.host);
    if (wheel) ::wheel(s.grades(), wheel);
    if (!keys.isEmpty()) s.grades()->setFocus(Qt::TabFocusReason);
    for (int key : keys) {
      QAbstractItemView* items = s.grades()->view();
      QTest::keyClick(items->isVisible() ? static_cast<QWidget*>(items) : s.grades(), Qt::Key(key));
    }
    if (grade == 0) {
      QCOMPARE(gameSignature(*s.form, s.host), before);
      QCOMPARE(s.grades()->currentIndex(), from - 1);
      QCOMPARE(s.grades()->view()->isVisible(), !keys.isEmpty() && keys.last() != Qt::Key_Escape);
    } else {
      QVERIFY2(newGameAt(s, grade), qPrintable(gameSignature(*s.form, s.host)));
    }
  }

  void disabledControlsTakeNoInput_data() {
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<bool>("play");
    QTest::addColumn<QList<QByteArray>>("controls");
    const Step replay = [](WindowScene& s) { s.click(s.form->BtnKaito); };
    QTest::newRow("answer replay")
        << replay << true
        << QList<QByteArray>{"BtnHint", "BtnRepeat", "BtnSeiseki", "本番", "練習", "grades"};
    QTest::newRow("answer replay in practice") << Step([](WindowScene& s) {
      s.practice(5);
      s.click(s.form->BtnKaito);
    }) << true << QList<QByteArray>{"count", "本番", "練習", "BtnHint", "BtnRepeat", "BtnSeiseki"};
    QTest::newRow("judged board") << Step(judge) << true
                                  << QList<QByteArray>{"BtnHint", "BtnRepeat"};
    QTest::newRow("title phase") << Step([](WindowScene&) {
    }) << false << QList<QByteArray>{"BtnShutudai",    "BtnHint", "BtnKaito", "BtnSeiseki",
                                     "BtnTuikaMondai", "BtnHelp", "BtnRepeat"};
  }
  void disabledControlsTakeNoInput() {
    QFETCH(Step, prepare);
    QFETCH(bool, play);
    QFETCH(QList<QByteArray>, controls);
    WindowScene s(play);
    prepare(s);
    // Ticks would move the replay on: this test is about input only.
    s.form->Timer1.enabled = false;
    s.view->sync();
    const QString before = gameSignature(*s.form, s.host);
    for (const QByteArray& name : controls) {
      QWidget* w = nullptr;
      QString shortcut;
      if (name == "grades")
        w = s.grades();
      else if (name == "count")
        w = s.countBox();
      else if (name == "本番" || name == "練習")
        w = s.modeButton(QString::fromUtf8(name));
      for (ui::Control* c : s.form->AllControls()) {
        if (c->name != QString::fromLatin1(name)) continue;
        w = s.widget(*c);
        shortcut = static_cast<ui::Button*>(c)->shortcut;
      }
      QVERIFY2(w, name.constData());
      QVERIFY2(!w->isEnabled(), name.constData());
      const QPoint at = w->rect().center();
      QTest::mouseClick(w, Qt::LeftButton, {}, at);
      QTest::mouseDClick(w, Qt::LeftButton, {}, at);
      wheel(w, 1);
      wheel(w, -1);
      for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down, Qt::Key_Up, Qt::Key_5})
        QTest::keyClick(w, Qt::Key(key));
      if (!shortcut.isEmpty()) QTest::keySequence(s.view.get(), QKeySequence(shortcut));
      accessiblePress(w);
      QVERIFY2(gameSignature(*s.form, s.host) == before, name.constData());
    }
  }

  // The fault a player met: the greyed-out count box, clicked during a replay, took the answer
  // button away so the replay could not be stopped.
  void greyedCountBoxLeavesTheReplayAlone() {
    WindowScene s;
    s.practice(5);
    s.click(s.form->BtnKaito);
    QVERIFY(s.form->KaitoShowing);
    const QString help = s.form->LblHelp.text;
    QTest::mouseClick(s.countBox(), Qt::LeftButton);
    QCOMPARE(s.form->LblHelp.text, help);
    QVERIFY(s.widget(s.form->BtnKaito)->isEnabled());
    s.click(s.form->BtnKaito);
    QVERIFY(!s.form->KaitoShowing);
  }

  // A click on a picture button or on the window leaves the keys with the board, as a click on
  // a tile does: its ring stays and the next arrow slides a tile.
  void clickElsewhereLeavesTheKeysWithTheBoard_data() {
    QTest::addColumn<Step>("click");
    QTest::newRow("ヒント") << Step([](WindowScene& s) {
      s.click(s.form->BtnHint);
      QVERIFY(s.form->HintsShown());
    });
    QTest::newRow("the window's background") << Step([](WindowScene& s) {
      QTest::mouseClick(s.view.get(), Qt::LeftButton, {}, QPoint(3, s.view->height() / 2));
    });
  }
  void clickElsewhereLeavesTheKeysWithTheBoard() {
    QFETCH(Step, click);
    WindowScene s;
    s.view->board()->setFocus();
    click(s);
    QVERIFY(boardHasFocus(s));
    arrow(Qt::Key_Left, +1)(s);
  }

  // Keys belong to the control that has the focus: Space on a focused button presses it, and
  // never judges the board behind it.
  void focusedButtonKeepsItsKeys() {
    WindowScene s;
    s.view->board()->setFocus();
    QTest::keyClick(s.view->board(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused != s.view->board());
    QTest::keyClick(focused, Qt::Key_Space);
    QVERIFY(s.form->WaitingTileUp());
    QVERIFY(!s.form->LblHantei[0]->visible);
    // Tab visits every control, the board first.
    s.view->board()->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 20 && !visited.contains(QApplication::focusWidget()); ++i) {
      visited << QApplication::focusWidget();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const ui::Button* b : {&s.form->BtnHint, &s.form->BtnKaito, &s.form->BtnShutudai,
                                &s.form->BtnSeiseki, &s.form->BtnTuikaMondai, &s.form->BtnHelp})
      QVERIFY2(visited.contains(s.widget(*b)), qPrintable(b->name));
    QVERIFY(visited.contains(s.grades()) && visited.contains(s.soundBox()));
  }

  // A keyboard player sees where the focus is: the focused button and the board wear a ring (the
  // button's is the window's, drawn around it).
  void focusIsVisible() {
    WindowScene s;
    QWidget* help = s.widget(s.form->BtnHelp);
    const QRect around = help->geometry().adjusted(-6, -6, 6, 6);
    s.view->board()->setFocus();
    const QImage plain = s.view->grab(around).toImage();
    const QImage boardFocused = s.view->board()->grab().toImage();
    help->setFocus(Qt::TabFocusReason);
    QVERIFY(s.view->grab(around).toImage() != plain);
    QVERIFY(s.view->board()->grab().toImage() != boardFocused);
    // The ring is yellow, as the help's keyboard section says.
    const QImage ring = s.view->grab(around).toImage();
    bool yellow = false;
    for (int x = 0; x < ring.width() && !yellow; ++x) {
      const QColor c = ring.pixelColor(x, ring.height() / 2);
      yellow = c.red() > 200 && c.green() > 180 && c.blue() < 80;
    }
    QVERIFY(yellow);
  }

  // Enter twice in practice: the second Enter sets another question of the same count, and an
  // untouched board is never judged by Enter.
  void secondEnterInPracticeSetsAnotherQuestion() {
    WindowScene s;
    s.practice(5);
    QVERIFY(boardHasFocus(s));
    const auto first = s.form->Mondai;
    s.key(Qt::Key_Return);
    QVERIFY(questionOn(s));
    QVERIFY(!s.form->LblHantei[0]->visible);
    QVERIFY(s.form->Mondai != first);
    QCOMPARE(s.form->Level, 4);
    // In real play an untouched board waits for its first move.
    QTest::mouseClick(s.modeButton(u"本番"_s), Qt::LeftButton);
    s.click(s.form->BtnShutudai);
    s.key(Qt::Key_Return);
    QVERIFY(questionOn(s));
  }

  // A key pressed again on a button that greyed itself out reaches no other control: the window
  // holds the focus where the button was, rings its place, and Tab goes on from there.
  void greyedButtonKeepsTheNextKey_data() {
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    const Step none = [](WindowScene&) {};
    for (int key : {Qt::Key_Space, Qt::Key_Return}) {
      QTest::addRow("ヒント, key %x", key) << none << QByteArray("BtnHint") << key;
      QTest::addRow("やり直し, key %x", key) << Step(slideOnce) << QByteArray("BtnRepeat") << key;
    }
  }
  void greyedButtonKeepsTheNextKey() {
    QFETCH(Step, prepare);
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    WindowScene s;
    prepare(s);
    QWidget* pressed = nullptr;
    for (ui::Control* c : s.form->AllControls())
      if (c->name == QString::fromLatin1(button)) pressed = s.widget(*c);
    s.keyOn(pressed, key);
    QVERIFY(!pressed->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.view.get());
    const QString before = gameSignature(*s.form, s.host);
    s.key(key);
    QCOMPARE(gameSignature(*s.form, s.host), before);
    QVERIFY(!s.form->GiveUp && !s.form->KaitoShowing && s.form->WaitingTileUp());
    const QRect place = pressed->geometry().adjusted(-4, -4, 4, 4);
    const QImage held = s.view->grab(place).toImage();
    s.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.widget(s.form->BtnKaito));
    QVERIFY2(s.view->grab(place).toImage() != held, "no ring where the focus was held");
  }

  // A hint moves no tile: Enter still waits for the first slide.
  void enterAfterAHintWaitsForASlide() {
    WindowScene s;
    s.key(Qt::Key_H);
    QVERIFY(s.form->HintsShown());
    s.key(Qt::Key_Return);
    QVERIFY(s.form->WaitingTileUp() && !s.form->LblHantei[0]->visible);
    slideOnce(s);
    s.key(Qt::Key_Return);
    QVERIFY(judged(s));
  }

  // The random player's find: the hint's charge stays in the move count when the player turns to
  // practice and takes the board up again with a click; Enter still waits for a slide there.
  void enterAfterAHintAndPracticeWaitsForASlide() {
    WindowScene s;
    s.key(Qt::Key_H);
    QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
    const int gap = s.form->Ban.SpaceNo;
    int far = 0;
    while (far == gap || std::abs(far / 4 - gap / 4) + std::abs(far % 4 - gap % 4) < 2) ++far;
    s.clickCell(far);
    QVERIFY(s.form->Kaitothu);
    s.key(Qt::Key_Return);
    QVERIFY(s.form->WaitingTileUp() && !s.form->LblHantei[0]->visible);
  }

  // A result picture shown under a pointer that has not moved stays for its countdown: the enter
  // event Qt sends for it is not the player's. Moving the pointer on it puts it away.
  void resultPictureUnderAStillPointerStays() {
    WindowScene s;
    QWidget* picture = s.widget(s.form->ImgTitle);
    const QPoint middle = picture->geometry().center();
    QTest::mouseMove(s.view.get(), middle);  // the mouse left over the middle of the board
    s.key(Qt::Key_Space);
    QVERIFY(judged(s));
    QVERIFY(picture->isVisible());
    QEnterEvent enter(picture->rect().center(), picture->rect().center(),
                      QPointF(picture->mapToGlobal(picture->rect().center())));
    QApplication::sendEvent(picture, &enter);
    QVERIFY(s.form->ImgTitle.visible);
    s.tick();
    QVERIFY(s.form->ImgTitle.visible);
    QTest::mouseMove(s.view.get(), middle + QPoint(3, 3));
    QVERIFY(!s.form->ImgTitle.visible);
  }

  // Back from practice to real play by mouse: the count box hides, and the keys reach the board
  // of the real question.
  void keysReachTheBoardBackFromPractice() {
    WindowScene s;
    slideOnce(s);
    QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), s.countBox());
    QTest::mouseClick(s.modeButton(u"本番"_s), Qt::LeftButton);
    QVERIFY(boardHasFocus(s));
    const int moves = s.form->PanelMoveCount;
    moveGapTo(s, 5);
    const int slid = s.form->PanelMoveCount;
    s.key(Qt::Key_Left);
    QCOMPARE(s.form->PanelMoveCount, slid + 1);
    QVERIFY(moves <= slid);
  }

  // The count box hides on the way back to real play while it has the focus. With no question
  // live the keys go to 本番, the control just used, and no ring is left where the box stood
  // (the total count stands there); with a question live they go to the board. The arrow after
  // it does what it does there: a slide on the board, and on 本番 Down walks to 練習 and turns
  // to practice.
  void hiddenFocusGoesToTheControlUsed_data() {
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<bool>("live");
    QTest::newRow("a judged board") << Step(judge) << false;
    QTest::newRow("the answer replay ended") << Step([](WindowScene& s) {
      s.key(Qt::Key_A);
      QVERIFY(s.form->KaitoShowing);
      for (int i = 0; i < 200 && s.form->KaitoShowing; ++i) s.tick();
      QVERIFY(!s.form->KaitoShowing);
    }) << false;
    QTest::newRow("a question on") << Step(slideOnce) << true;
  }
  void hiddenFocusGoesToTheControlUsed() {
    QFETCH(Step, prepare);
    QFETCH(bool, live);
    WindowScene s;
    prepare(s);
    QWidget* total = s.widget(s.form->LblTotalCount);
    const QRect place = total->geometry().adjusted(-6, -6, 6, 6);
    const QImage before = s.view->grab(place).toImage();
    QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), s.countBox());
    QRadioButton* honban = s.modeButton(u"本番"_s);
    QTest::mouseClick(honban, Qt::LeftButton);
    QVERIFY(!s.form->Renshu && !s.countBox()->isVisible());
    QCOMPARE(s.form->Kaitothu && s.form->WaitingTileUp(), live);
    QCOMPARE(QApplication::focusWidget(), live ? s.view->board() : static_cast<QWidget*>(honban));
    QVERIFY2(s.view->grab(place).toImage() == before, "a ring over the total count");
    if (live) {
      arrow(Qt::Key_Left, +1)(s);
      return;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(s.form->Renshu && s.countBox()->isVisible());
    QCOMPARE(QApplication::focusWidget(), s.modeButton(u"練習"_s));
  }
};

QTEST_MAIN(WindowInputTest)
#include "test_window_input.moc"
