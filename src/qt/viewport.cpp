/*
 * Turns designed units into window pixels. A fit stores the window's size, one scale for both axes
 * and the offset that centres the content; the other conversions read these, so widgets must be
 * placed again after each fit. Placing a control anchors its designed rectangle, then applies its
 * visible and enabled state.
 */
#include "qt/viewport.h"

#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "qt/style.h"

namespace view {

namespace {

// One axis of `anchored`: the start and end of a span held to the window's near or far edge.
std::pair<double, double> anchoredSpan(double start, double length, double designed, double window,
                                       double offset, double scale, bool nearEdge, bool farEdge) {
  // Designed width 800, window 1000, scale 1, offset 100, span 700 to 780: both edges give 700 to
  // 980, near 700 to 780, far 900 to 980, none 800 to 880.
  const double end = start + length;
  if (nearEdge && farEdge) return {start * scale, window - (designed - end) * scale};
  if (nearEdge) return {start * scale, end * scale};
  if (farEdge) return {window - (designed - start) * scale, window - (designed - end) * scale};
  return {offset + start * scale, offset + end * scale};
}

}  // namespace

void Viewport::fit(QSize window) {
  window_ = QSizeF(window);
  // A window forced below its minimum (a tiling window manager may do that) shrinks the
  // content rather than cutting it; an empty one keeps the designed size.
  scale_ = window.isEmpty()
               ? 1.0
               : std::min(window.width() / designed_.width(), window.height() / designed_.height());
  offset_ = QPointF((window.width() - designed_.width() * scale_) / 2,
                    (window.height() - designed_.height() * scale_) / 2);
}

QSize Viewport::designedAt(double scale) const {
  return QSize(qRound(designed_.width() * scale), qRound(designed_.height() * scale));
}

QRect Viewport::toPixels(const QRectF& r) const {
  const QPointF a = offset_ + r.topLeft() * scale_, b = offset_ + r.bottomRight() * scale_;
  // QRect's second corner is inclusive, hence the -1: edges at 10.4 and 20.4 cover pixels 10 to
  // 19, and a neighbour starts at 20.
  return QRect(QPoint(qRound(a.x()), qRound(a.y())), QPoint(qRound(b.x()) - 1, qRound(b.y()) - 1));
}

QRect Viewport::anchored(const QRectF& r, Qt::Edges edges) const {
  // Before the first fit the designed size stands in for the window, so at scale 1 each anchoring
  // gives the designed place.
  const QSizeF window = window_.isEmpty() ? designed_ : window_;
  const auto [x0, x1] =
      anchoredSpan(r.x(), r.width(), designed_.width(), window.width(), offset_.x(), scale_,
                   edges.testFlag(Qt::LeftEdge), edges.testFlag(Qt::RightEdge));
  const auto [y0, y1] =
      anchoredSpan(r.y(), r.height(), designed_.height(), window.height(), offset_.y(), scale_,
                   edges.testFlag(Qt::TopEdge), edges.testFlag(Qt::BottomEdge));
  return QRect(QPoint(qRound(x0), qRound(y0)), QPoint(qRound(x1) - 1, qRound(y1) - 1));
}

int Viewport::pixels(double designed) const {
  return qRound(designed * scale_);
}

ui::Font Viewport::scaled(const ui::Font& font) const {
  ui::Font f = font;
  f.size *= scale_;
  return f;
}

QFont Viewport::font(const ui::Font& font) const {
  return toFont(scaled(font));
}

void place(QWidget* widget, const ui::Control& control, const Viewport& viewport, Qt::Edges edges) {
  const QRect geometry =
      viewport.anchored(QRectF(control.x, control.y, control.width, control.height), edges);
  if (widget->geometry() != geometry) widget->setGeometry(geometry);
  // Shown only after the geometry is set, so a widget first appears in its right place.
  widget->setVisible(control.visible);
  widget->setEnabled(control.enabled);
}

}  // namespace view
