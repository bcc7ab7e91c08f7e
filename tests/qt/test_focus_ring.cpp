// One focus ring, the same on every control a keyboard player can reach: painted around the
// control (yellow between dark edges, so it reads on the gold bars as on the green), and only
// while the control has the focus. Also the marks the game's own style draws on its standard
// controls: the mode that is on, and the sound box on the window's own background.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "qt/board_widget.h"
#include "qt/style.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

using Find = std::function<QWidget*(WindowScene&)>;
using Prepare = std::function<void(WindowScene&)>;

bool isRingYellow(const QColor& c) {
  const QColor ring = view::focusRingColor();
  return qAbs(c.red() - ring.red()) < 16 && qAbs(c.green() - ring.green()) < 16 &&
         qAbs(c.blue() - ring.blue()) < 16;
}

bool isDark(const QColor& c) {
  return qMax(c.red(), qMax(c.green(), c.blue())) < 100;
}

// Going out by `step` from a little inside `edge` (at the window's edge the ring comes inside)
// to ten pixels beyond it: a pixel of the ring's yellow between two dark ones, which set it off
// from a yellow ground.
bool ringBeyond(const QImage& shot, QPoint edge, QPoint step) {
  for (int k = -8; k <= 10; ++k) {
    const QPoint at = edge + step * k;
    if (!shot.rect().contains(at) || !isRingYellow(shot.pixelColor(at))) continue;
    const auto darkWithin = [&](QPoint direction) {
      for (int j = 1; j <= 4; ++j) {
        const QPoint near = at + direction * j;
        if (shot.rect().contains(near) && isDark(shot.pixelColor(near))) return true;
      }
      return false;
    };
    if (darkWithin(step) && darkWithin(-step)) return true;
  }
  return false;
}

// The ring on all four sides of `box` (window coordinates) in a grab of the whole window.
bool ringAround(const QImage& shot, const QRect& box) {
  const QPoint c = box.center();
  return ringBeyond(shot, QPoint(c.x(), box.top()), QPoint(0, -1)) &&
         ringBeyond(shot, QPoint(c.x(), box.bottom()), QPoint(0, 1)) &&
         ringBeyond(shot, QPoint(box.left(), c.y()), QPoint(-1, 0)) &&
         ringBeyond(shot, QPoint(box.right(), c.y()), QPoint(1, 0));
}

// What the control shows of itself: the board's cells, inside the margin it keeps for its ring.
QRect faceOf(WindowScene& s, QWidget* w) {
  const QRect box(w->mapTo(s.view.get(), QPoint(0, 0)), w->size());
  if (w != s.view->board()) return box;
  const int m = view::BoardWidget::kRingMargin;
  return box.adjusted(m, m, -m, -m);
}

// Tab from the board until `target` has the focus, as a keyboard player reaches it.
bool tabTo(QWidget* target, QWidget* start) {
  start->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 30; ++i) {
    QWidget* at = QApplication::focusWidget();
    if (at == target) return true;
    // The mode pair is one stop of the Tab chain; the arrows walk within it.
    const bool pair = qobject_cast<QRadioButton*>(at) && qobject_cast<QRadioButton*>(target);
    QTest::keyClick(at, pair ? Qt::Key_Down : Qt::Key_Tab);
  }
  return QApplication::focusWidget() == target;
}

Find control(const ui::Control& (*pick)(TForm1&)) {
  return [pick](WindowScene& s) { return s.widget(pick(*s.form)); };
}

}  // namespace

class TestFocusRing : public QObject {
  Q_OBJECT

 private slots:
  void everyFocusableControlWearsTheRing_data() {
    QTest::addColumn<Find>("find");
    QTest::addColumn<Prepare>("prepare");
    const Prepare none = [](WindowScene&) {};
    const Prepare slide = [](WindowScene& s) {
      const int gap = s.form->Ban.SpaceNo;
      QTest::mouseClick(
          s.widget(s.form->PanelMoji[s.form->Ban.Map[gap % 4 ? gap - 1 : gap + 1].No]),
          Qt::LeftButton);
    };
    const Prepare practice = [](WindowScene& s) {
      QTest::mouseClick(s.modeButton(u"練習"_s), Qt::LeftButton);
    };
    QTest::newRow("board") << Find([](WindowScene& s) -> QWidget* { return s.view->board(); })
                           << none;
    QTest::newRow("本番") << Find([](WindowScene& s) -> QWidget* {
      return s.modeButton(u"本番"_s);
    }) << none;
    QTest::newRow("練習") << Find([](WindowScene& s) -> QWidget* {
      return s.modeButton(u"練習"_s);
    }) << none;
    QTest::newRow("grade list") << Find([](WindowScene& s) -> QWidget* { return s.grades(); })
                                << none;
    QTest::newRow("count box") << Find([](WindowScene& s) -> QWidget* { return s.countBox(); })
                               << practice;
    QTest::newRow("sound box") << Find([](WindowScene& s) -> QWidget* { return s.soundBox(); })
                               << none;
    QTest::newRow("ヒント") << control([](TForm1& f) -> const ui::Control& { return f.BtnHint; })
                            << none;
    QTest::newRow("やり直し") << control([](TForm1& f) -> const ui::Control& {
      return f.BtnRepeat;
    }) << slide;
    QTest::newRow("正解例") << control([](TForm1& f) -> const ui::Control& { return f.BtnKaito; })
                            << none;
    QTest::newRow("出題") << control([](TForm1& f) -> const ui::Control& { return f.BtnShutudai; })
                          << practice;
    QTest::newRow("成績を見る") << control([](TForm1& f) -> const ui::Control& {
      return f.BtnSeiseki;
    }) << none;
    QTest::newRow("問題の追加") << control([](TForm1& f) -> const ui::Control& {
      return f.BtnTuikaMondai;
    }) << none;
    QTest::newRow("操作方法") << control([](TForm1& f) -> const ui::Control& { return f.BtnHelp; })
                              << none;
  }
  void everyFocusableControlWearsTheRing() {
    QFETCH(Find, find);
    QFETCH(Prepare, prepare);
    WindowScene s;
    prepare(s);
    QWidget* target = find(s);
    QVERIFY(target && target->isVisible() && target->isEnabled());
    // Away from it first: no ring around it then.
    QWidget* elsewhere = target == s.soundBox() ? static_cast<QWidget*>(s.grades()) : s.soundBox();
    elsewhere->setFocus(Qt::TabFocusReason);
    QVERIFY(!ringAround(s.view->grab().toImage(), faceOf(s, target)));

    QVERIFY(tabTo(target, s.view->board()));
    QVERIFY(ringAround(s.view->grab().toImage(), faceOf(s, target)));
    // One ring at a time: the control left behind has none.
    if (target != s.view->board())
      QVERIFY(!ringAround(s.view->grab().toImage(), faceOf(s, s.view->board())));
  }

  // A held focus ends when the keys move on: Shift+Tab from the board later rests on the window
  // holding nothing, with no ring around the button it once held for, and a tick leaves it there.
  void aHeldFocusEndsWhenTheKeysMoveOn() {
    WindowScene s;
    QWidget* hint = s.widget(s.form->BtnHint);
    QVERIFY(tabTo(hint, s.view->board()));
    s.key(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), s.view.get());
    QVERIFY(ringAround(s.view->grab().toImage(), faceOf(s, hint)));
    const int gap = s.form->Ban.SpaceNo;
    s.clickCell(gap % 4 ? gap - 1 : gap + 1);
    QCOMPARE(QApplication::focusWidget(), s.view->board());
    s.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), s.view.get());
    QVERIFY(!ringAround(s.view->grab().toImage(), faceOf(s, hint)));
    s.tick();
    QCOMPARE(QApplication::focusWidget(), s.view.get());
  }

  // The mode that is on reads at a glance: its circle is filled in the captions' white, the
  // other one is not.
  void theCheckedModeIsFilled() {
    WindowScene s;
    const auto centreOfCircle = [&s](QRadioButton* r) {
      QStyleOptionButton option;
      option.initFrom(r);
      const QRect circle = r->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, r);
      return s.view->grab().toImage().pixelColor(r->mapTo(s.view.get(), circle.center()));
    };
    QRadioButton* honban = s.modeButton(u"本番"_s);
    QRadioButton* renshu = s.modeButton(u"練習"_s);
    QVERIFY(honban->isChecked());
    QCOMPARE(centreOfCircle(honban), QColor(Qt::white));
    QVERIFY(centreOfCircle(renshu).value() < 160);
    QTest::mouseClick(renshu, Qt::LeftButton);
    QVERIFY(s.form->Renshu);
    QCOMPARE(centreOfCircle(renshu), QColor(Qt::white));
    QVERIFY(centreOfCircle(honban).value() < 160);
  }

  // The sound box stands on the window's green, as every other control does.
  void theSoundBoxHasTheWindowsBackground() {
    WindowScene s;
    const QImage shot = s.view->grab().toImage();
    const QRect box(s.soundBox()->mapTo(s.view.get(), QPoint(0, 0)), s.soundBox()->size());
    for (const QPoint& at : {QPoint(box.right() - 1, box.top() + 1), QPoint(1, 1),
                             QPoint(box.right() - 1, box.bottom() - 1)}) {
      const QColor c = shot.pixelColor(at);
      QVERIFY2(c.green() > c.red() + 20 && c.green() > c.blue() + 10,
               qPrintable(u"%1 at %2,%3"_s.arg(c.name()).arg(at.x()).arg(at.y())));
    }
  }
};

QTEST_MAIN(TestFocusRing)
#include "test_focus_ring.moc"
