// The hint's marks, on grabs of the real window: with a hint each tile of idiom i carries mark i
// beside its character (never on it), the four marks differ in shape, they grow with the window,
// and meaning i starts with the same mark; without a hint no tile carries one.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "large_screen.h"
#include "qt/control_widgets.h"
#include "qt/hint_mark.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

QRect toDevice(const QRectF& r, qreal dpr) {
  return QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect();
}

bool differs(const QColor& a, const QColor& b, int by = 48) {
  return std::abs(a.red() - b.red()) > by || std::abs(a.green() - b.green()) > by ||
         std::abs(a.blue() - b.blue()) > by;
}

// How much each pixel of `box` changed between two grabs, 0 to 1 (the box's largest change): a
// shape's coverage of the pixels, whatever shows through the translucent tile behind it.
QVector<double> changed(const QImage& before, const QImage& after, const QRect& box) {
  QVector<double> change;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
      change << std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
    }
  const double most = *std::max_element(change.begin(), change.end());
  for (double& c : change) c = most > 0 ? c / most : 0;
  return change;
}

// The share of the box the change covers.
double covered(const QVector<double>& change) {
  return std::accumulate(change.begin(), change.end(), 0.0) / change.size();
}

// How far apart two changes of the same box are: the mean difference of their coverage.
double apart(const QVector<double>& a, const QVector<double>& b) {
  double differ = 0;
  for (qsizetype i = 0; i < a.size(); ++i) differ += std::abs(a[i] - b[i]);
  return differ / a.size();
}

struct Tile {
  QRect whole, text, mark;  // device pixels in the window's grab
};

Tile tileAt(WindowScene& scene, int tile, qreal dpr) {
  const TForm1& f = *scene.form;
  const QRect at = scene.widget(f.PanelMoji[tile])->geometry();
  const double s = scene.view->viewport().scale();
  const ui::Label& t = f.TextMoji[tile];
  const QRectF designedMark =
      view::tileMarkBox(QRectF(0, 0, f.PanelMoji[tile].width, f.PanelMoji[tile].height),
                        QRectF(t.x, t.y, t.width, t.height), f.PanelMoji[tile].strokeThickness);
  const auto shown = [&](const QRectF& r) {
    return toDevice(QRectF(at.topLeft() + r.topLeft() * s, r.size() * s), dpr);
  };
  return {toDevice(at, dpr), shown(QRectF(t.x, t.y, t.width, t.height)), shown(designedMark)};
}

}  // namespace

class HintMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void marksOnTheTiles_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("100 %") << QSize(605, 600);
    QTest::newRow("200 %") << QSize(1210, 1200);
  }
  void marksOnTheTiles() {
    QFETCH(QSize, size);
    WindowScene scene;
    TForm1& f = *scene.form;
    scene.view->resize(size);
    QTRY_COMPARE(scene.view->size(), size);
    const double s = scene.view->viewport().scale();
    const QImage plain = scene.view->grab().toImage();
    const qreal dpr = plain.devicePixelRatio();
    scene.click(f.BtnHint);
    QVERIFY(f.IsShowHint);
    const QImage hinted = scene.view->grab().toImage();

    std::array<QVector<double>, 4> markOf;
    for (int tile = 0; tile < 16; ++tile) {
      const Tile at = tileAt(scene, tile, dpr);
      const QString name = u"tile %1 (%2)"_s.arg(tile).arg(f.TextMoji[tile].text);
      QVERIFY2(!at.mark.intersects(at.text), "the mark's place overlaps the character's box");
      QVERIFY2(at.whole.contains(at.mark), "the mark's place leaves the tile");
      // Without a hint the mark's place is as plain as the tile around it: no mark, and no ink
      // of the character reaches there.
      const QColor background = plain.pixelColor(at.mark.left() - 1, at.mark.bottom() + 2);
      int inkThere = 0;
      for (int y = at.mark.top(); y <= at.mark.bottom(); ++y)
        for (int x = at.mark.left(); x <= at.mark.right(); ++x)
          inkThere += differs(plain.pixelColor(x, y), background);
      QCOMPARE(inkThere, 0);
      // With it, the mark fills a good part of its place; outside the character's box nothing
      // else changed, so the mark stands beside the character and never on it.
      const QVector<double> mark = changed(plain, hinted, at.mark);
      QVERIFY2(covered(mark) > 0.35, qPrintable(name + u": no mark"_s));
      const QRect around = at.mark.adjusted(-1, -1, 1, 1);
      for (int y = at.whole.top(); y <= at.whole.bottom(); ++y)
        for (int x = at.whole.left(); x <= at.whole.right(); ++x)
          if (!at.text.contains(x, y) && !around.contains(x, y))
            QVERIFY2(!differs(plain.pixelColor(x, y), hinted.pixelColor(x, y)),
                     qPrintable(name + u": changed at %1,%2"_s.arg(x).arg(y)));
      // Its ink spans the mark's size times the factor.
      int left = at.mark.right(), right = at.mark.left();
      for (int y = at.mark.top(); y <= at.mark.bottom(); ++y)
        for (int x = at.mark.left(); x <= at.mark.right(); ++x)
          if (differs(plain.pixelColor(x, y), hinted.pixelColor(x, y))) {
            left = std::min(left, x);
            right = std::max(right, x);
          }
      QVERIFY2(std::abs(right - left + 1 - view::kHintMarkSize * s * dpr) <= 1.5 * dpr,
               qPrintable(name + u": mark %1 px across"_s.arg(right - left + 1)));
      // One mark per idiom, the same on its four tiles.
      if (markOf[tile / 4].isEmpty())
        markOf[tile / 4] = mark;
      else
        QVERIFY2(apart(markOf[tile / 4], mark) < 0.04,
                 qPrintable(name + u" %1"_s.arg(apart(markOf[tile / 4], mark))));
    }
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b)
        QVERIFY2(
            apart(markOf[a], markOf[b]) > 0.12,
            qPrintable(u"the marks of idioms %1 and %2 look alike: %3"_s.arg(a + 1).arg(b + 1).arg(
                apart(markOf[a], markOf[b]))));

    // Each meaning starts with its idiom's mark, in the idiom's colour, before the text.
    for (int i = 0; i < 4; ++i) {
      auto* side = static_cast<view::SideTextWidget*>(scene.widget(f.PanelHint[i]));
      QVERIFY(side->isVisible());
      const QRect mark = toDevice(side->markBox().translated(side->pos()), dpr);
      QVERIFY(!mark.isEmpty());
      QVERIFY(mark.height() >= view::kHintMarkSize * s * dpr - 1);
      int coloured = 0;
      for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
          coloured += !differs(hinted.pixelColor(x, y), QColor::fromRgba(f.PanelHintColor[i]), 32);
      QVERIFY2(coloured > mark.width() * mark.height() / 4, qPrintable(u"meaning %1"_s.arg(i + 1)));
      QVERIFY(!side->lines().isEmpty());
    }
  }
};

QTEST_MAIN_ON_A_LARGE_SCREEN(HintMarksTest)

#include "test_hint_marks.moc"
