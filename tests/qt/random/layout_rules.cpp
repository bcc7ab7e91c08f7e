/*
 * Works out where the controls of the main window should stand at its present size, and compares
 * that with where they do. One factor, from factorFor(), scales places and fonts alike;
 * expectedPlace() adds the margins that centre the design. layoutFaults() applies both to the live
 * scene, zoomedBy() predicts the size after a zoom key, and tilePoint() turns a tile into a point
 * to click.
 */
#include "layout_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "../window_scene.h"
#include "act.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"

namespace layout_rules {

namespace {

// The zoom steps in percent, written out here rather than read from the game, so that a step the
// game lost or added shows.
constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};
// Corners are rounded to whole pixels, and a neighbour's edge may take the other pixel.
constexpr double kSlack = 2.01;

QSizeF designedOf(const WindowScene& scene) {
  return QSizeF(scene.form->Form.clientWidth, scene.form->Form.clientHeight);
}

// `step` is an index into kSteps, not a percentage, and must be in range.
QSize stepSize(int step, QSizeF designed) {
  const double f = kSteps[static_cast<size_t>(step)] / 100.0;
  return QSize(qRound(designed.width() * f), qRound(designed.height() * f));
}

// The step a window is at: the largest whose factor it has reached, within half a percent (a
// window of whole pixels reads a hair under its step).
int stepAt(QSize window, QSizeF designed) {
  const double percent = factorFor(window, designed) * 100;
  // A window smaller than the design also reads as step 0, so zooming in from it leads to 125
  // percent.
  int step = 0;
  for (size_t i = 0; i < kSteps.size(); ++i)
    if (percent + 0.5 >= kSteps[i]) step = static_cast<int>(i);
  return step;
}

// QRect::right() and bottom() name the last pixel inside, QRectF's the edge beyond it; the + 1
// brings the two to the same meaning.
bool near(const QRect& shown, const QRectF& expected, bool leftEdge = true) {
  return (!leftEdge || std::abs(shown.left() - expected.left()) <= kSlack) &&
         std::abs(shown.top() - expected.top()) <= kSlack &&
         std::abs(shown.right() + 1 - expected.right()) <= kSlack &&
         std::abs(shown.bottom() + 1 - expected.bottom()) <= kSlack;
}

QString rectText(const QRectF& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x(), 0, 'f', 1)
      .arg(r.y(), 0, 'f', 1)
      .arg(r.width(), 0, 'f', 1)
      .arg(r.height(), 0, 'f', 1);
}

// An empty text means no fault. Font sizes get no slack: a size designed as 15 at factor 1.5 is
// 22.5 and must show as 23.
QString fontFault(const QString& name, int shown, double designed, double s) {
  if (shown == qRound(designed * s)) return {};
  return QStringLiteral("%1's text is %2 px at factor %3; designed %4, so %5")
      .arg(name)
      .arg(shown)
      .arg(s)
      .arg(designed)
      .arg(qRound(designed * s));
}

}  // namespace

double factorFor(QSize window, QSizeF designed) {
  return std::min(window.width() / designed.width(), window.height() / designed.height());
}

// For a 400x300 design in a 1000x600 window the factor is min(2.5, 2) = 2 and the spare 200 pixels
// split into 100 on each side, so a control at 10,20 sized 50x30 belongs at 120,40 sized 100x60.
QRectF expectedPlace(const QRectF& designed, QSize window, QSizeF designedWindow) {
  const double s = factorFor(window, designedWindow);
  const QPointF offset((window.width() - designedWindow.width() * s) / 2,
                       (window.height() - designedWindow.height() * s) / 2);
  return QRectF(offset + designed.topLeft() * s, designed.size() * s);
}

// The modifiers must be exactly Ctrl; with Shift held as well the key does not count.
bool isZoomKey(const Act& act) {
  if (act.kind != Act::Key || act.modifiers != Qt::ControlModifier) return false;
  return act.key == Qt::Key_Plus || act.key == Qt::Key_Equal || act.key == Qt::Key_Minus ||
         act.key == Qt::Key_0;
}

bool isWindowKey(const Act& act) {
  return isZoomKey(act) ||
         (act.modifiers == Qt::NoModifier && (act.isKey(Qt::Key_F11) || act.isKey(Qt::Key_Escape)));
}

// Expects an act that isZoomKey() accepts: any key other than 0 and minus is taken as zooming in.
QSize zoomedBy(const Act& act, QSize window, QSizeF designed, QSize room) {
  int step = stepAt(window, designed);
  if (act.key == Qt::Key_0)
    step = 0;
  else
    step += act.key == Qt::Key_Minus ? -1 : 1;
  step = std::clamp(step, 0, static_cast<int>(kSteps.size()) - 1);
  // Steps down until the size fits the room. With a 400x300 design and room for 1000x700, zooming
  // in from 200 percent tries 1000x750 and falls back to 800x600. Step 0 is returned even if it
  // does not fit.
  while (step > 0 && !QRect(QPoint(), room).contains(QRect(QPoint(), stepSize(step, designed))))
    --step;
  return stepSize(step, designed);
}

QStringList layoutFaults(WindowScene& scene) {
  QWidget* view = scene.view.get();
  const QSize size = view->size();
  const QSizeF designed = designedOf(scene);
  const double s = factorFor(size, designed);
  QStringList faults;
  for (ui::Control* c : scene.form->AllControls()) {
    QWidget* w = scene.widget(*c);
    if (!w || !w->isVisible()) continue;
    const QRect shown(w->mapTo(view, QPoint(0, 0)), w->size());
    // A control outside the window is reported once, and its place is not compared as well.
    if (!view->rect().contains(shown)) {
      faults << QStringLiteral("%1 at %2 leaves the %3x%4 window")
                    .arg(c->name, rectText(shown))
                    .arg(size.width())
                    .arg(size.height());
      continue;
    }
    const QPointF at = c->absolutePosition();
    QRectF rect(at, QSizeF(c->width, c->height));
    // A rotated shape takes the box it turns in; the board stands in a margin for its ring.
    if (auto* shape = dynamic_cast<view::ShapeWidget*>(w)) rect = shape->boundingBox(at);
    // The ring's margin is in design units, so it is added before scaling and grows with the
    // factor.
    if (w == scene.view->board()) {
      const double m = view::BoardWidget::kRingMargin;
      rect.adjust(-m, -m, m, m);
    }
    const QRectF expected = expectedPlace(rect, size, designed);
    // The sound box stands a little in from its bar's edge.
    if (!near(shown, expected, w != scene.soundBox())) {
      faults << QStringLiteral("%1 is at %2 in the %3x%4 window; designed %5, so %6")
                    .arg(c->name, rectText(shown))
                    .arg(size.width())
                    .arg(size.height())
                    .arg(rectText(rect), rectText(expected));
    }
  }
  TForm1& f = *scene.form;
  std::vector<const ui::Label*> labels{&f.Label1,      &f.Label4,       &f.LblHelp,
                                       &f.LblStage,    &f.LblMoveCount, &f.LblTotalCount,
                                       &f.LblHighScore};
  for (const ui::Label& hint : f.PanelHint) labels.push_back(&hint);
  // Labels that are hidden or have no LabelWidget are skipped, so only text on view is measured.
  for (const ui::Label* l : labels) {
    auto* label = dynamic_cast<view::LabelWidget*>(scene.widget(*l));
    if (label && label->isVisible())
      faults << fontFault(l->name, label->shownFont().pixelSize(), l->font.size, s);
  }
  faults << fontFault(QStringLiteral("the grade list"), scene.grades()->font().pixelSize(),
                      scene.form->ComboBoxKyu.font.size, s);
  for (const QString& mode : {QStringLiteral("本番"), QStringLiteral("練習")}) {
    faults << fontFault(mode, scene.modeButton(mode)->font().pixelSize(),
                        scene.form->RadioButtonHonban.font.size, s);
  }
  if (QLineEdit* count = scene.countBox())
    faults << fontFault(QStringLiteral("the count box"), count->font().pixelSize(),
                        scene.form->EditRenshuLevel.font.size, s);
  // fontFault() adds an empty text for each font that is right; these must go before the list is
  // cut, or they would take the places of real faults.
  faults.removeAll(QString());
  // One wrong factor can put nearly every control out of place, so three faults are enough to show
  // it.
  return faults.mid(0, 3);
}

// `within` runs from 0 to 1 across the tile, so 0.5,0.5 is its middle. The result is in global
// coordinates and follows the window's present size.
QPoint tilePoint(const WindowScene& scene, int tile, QPointF within) {
  const ui::Control& c = scene.form->PanelMoji[static_cast<size_t>(tile)];
  const QRectF designed(c.absolutePosition(), QSizeF(c.width, c.height));
  // A pixel in from each edge: the edges themselves are rounded either way.
  const QRectF place =
      expectedPlace(designed, scene.view->size(), designedOf(scene)).adjusted(1.5, 1.5, -1.5, -1.5);
  const QPointF at(place.left() + place.width() * within.x(),
                   place.top() + place.height() * within.y());
  // Rounding down picks the pixel that holds the point; rounding to nearest could move it into the
  // next one.
  return scene.view->mapToGlobal(QPoint(qFloor(at.x()), qFloor(at.y())));
}

}  // namespace layout_rules
