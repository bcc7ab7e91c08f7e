/*
 * Keeps one overlay around a target widget: surround sets its place and scale, and painting draws
 * from those alone.
 */
#include "qt/focus_ring.h"

#include <QPainter>
#include <QtMath>

#include "qt/style.h"

namespace view {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::surround(const QWidget* target, qreal scale) {
  if (!target) {
    hide();
    return;
  }
  // Rounded up to whole pixels: at scale 1.5, 7.5 becomes 8.
  const int out = qCeil(kOutset * scale);
  const QRect box(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
  if (scale_ != scale) {
    scale_ = scale;
    update();
  }
  // At the window's edge the ring comes inside rather than off the window.
  const QRect place = box.adjusted(-out, -out, out, out).intersected(parentWidget()->rect());
  if (geometry() != place) setGeometry(place);
  // Unlike !isVisible(), this stays false while only the parent is hidden, so the ring is not
  // raised again.
  if (isHidden()) {
    raise();
    show();
  }
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFocusRing(p, rect(), qMin(height() / 2.0, 12 * scale_), scale_);
}

}  // namespace view
