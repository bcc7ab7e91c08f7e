#include "qt/board_widget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <optional>

#include "qt/look.h"
#include "qt/style.h"

namespace view {

std::optional<TForm1::BoardKey> boardKey(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  switch (e.key()) {
    case Qt::Key_Left:
      return Direction::Left;
    case Qt::Key_Up:
      return Direction::Up;
    case Qt::Key_Right:
      return Direction::Right;
    case Qt::Key_Down:
      return Direction::Down;
    case Qt::Key_Space:
      return TForm1::DropKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TForm1::DropKey::Enter;
    default:
      return std::nullopt;
  }
}

BoardWidget::BoardWidget(const Viewport& viewport, QWidget* parent)
    : QWidget(parent), viewport_(viewport) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("盤"));
}

void BoardWidget::keyPressEvent(QKeyEvent* e) {
  const std::optional<TForm1::BoardKey> key = boardKey(*e);
  if (!key) {
    QWidget::keyPressEvent(e);
    return;
  }
  if (onKey) onKey(*key);
}

void BoardWidget::setFinished(bool finished) {
  if (finished_ == finished) return;
  finished_ = finished;
  update();
}

void BoardWidget::paintEvent(QPaintEvent* e) {
  if (!hasFocus()) {
    if (finished_) {
      // A thin line where the ring would be: the board is at rest, and the keys are elsewhere.
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      const qreal s = viewport_.scale(), w = 2 * s, m = ringDepth() / 2.0;
      p.setPen(QPen(Look::finishedFrame(), w, Qt::DashLine));
      p.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), kRingRadius * s, kRingRadius * s);
    }
    return;
  }
  // The ring lies along the edge; a slide repaints cells inside it only.
  const int m = ringDepth();
  const QRect inside = rect().adjusted(m, m, -m, -m);
  if (inside.contains(e->region().boundingRect())) return;
  QPainter p(this);
  if (!ring_.drawnOnce) {
    // The first frame strokes it as it is: making the strips costs twice that, and the start
    // waits for nothing it can do without.
    ring_.drawnOnce = true;
    strokeRing(p);
    return;
  }
  if (ring_.size != size() || ring_.devicePixelRatio != devicePixelRatioF() ||
      ring_.scale != viewport_.scale())
    drawRing();
  for (const RingStrip& strip : ring_.strips) p.drawPixmap(strip.at, strip.pixmap);
}

void BoardWidget::drawRing() {
  // Stroking the rounded ring costs far more than copying it, and the board repaints its edge
  // whenever the waiting tile or the whole board changes: it is drawn once, into four strips
  // along the edges (the board's own size would take ten times the memory).
  ring_.size = size();
  ring_.devicePixelRatio = devicePixelRatioF();
  ring_.scale = viewport_.scale();
  const int w = width(), h = height(), m = ringDepth();
  const QRect strips[4] = {QRect(0, 0, w, m), QRect(0, h - m, w, m), QRect(0, m, m, h - 2 * m),
                           QRect(w - m, m, m, h - 2 * m)};
  for (int i = 0; i < 4; ++i) {
    QPixmap pixmap(strips[i].size() * ring_.devicePixelRatio);
    pixmap.setDevicePixelRatio(ring_.devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.translate(-strips[i].topLeft());
    strokeRing(p);
    p.end();
    ring_.strips[i] = RingStrip{strips[i].topLeft(), pixmap};
  }
}

void BoardWidget::strokeRing(QPainter& painter) const {
  drawFocusRing(painter, rect(), kRingRadius * viewport_.scale(), viewport_.scale());
}

int BoardWidget::ringDepth() const {
  return qCeil(kRingMargin * viewport_.scale());
}

void BoardWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
  // Qt tells the reader of the board's own focus after this handler: the cell's news must come
  // after it, or the table is the last word and the reader never says which cell has the focus.
  QTimer::singleShot(0, this, [this] { tellFocusedCell(); });
}

int BoardWidget::focusedCell() const {
  if (focusedCell_ >= 0) return focusedCell_;
  return cells.gap ? cells.gap() : 0;
}

QRect BoardWidget::cellRect(int cell) const {
  if (cells.rect) return cells.rect(cell);
  const int m = ringDepth();
  const QRect board = rect().adjusted(m, m, -m, -m);
  const int w = board.width() / 4, h = board.height() / 4;
  return QRect(board.left() + (cell % 4) * w, board.top() + (cell / 4) * h, w, h);
}

void BoardWidget::cellsChanged(const QList<int>& changed) {
  focusedCell_ = -1;  // a new arrangement: the reader starts again at the gap
  ++arrangement_;
  tellNames(changed);
}

void BoardWidget::tellNames(const QList<int>& changed) {
  for (int cell : changed) {
    QAccessibleEvent e(this, QAccessible::NameChanged);
    e.setChild(cell);
    QAccessible::updateAccessibility(&e);
  }
}

void BoardWidget::tileMovedTo(int cell, const QList<int>& changed) {
  focusedCell_ = cell;
  tellNames(changed);
  tellFocusedCell();
}

void BoardWidget::tellFocusedCell() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent e(this, QAccessible::Focus);
  e.setChild(focusedCell());
  QAccessible::updateAccessibility(&e);
}

void BoardWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace view
