#include "qt/board_widget.h"

#include <QKeyEvent>
#include <QPainter>
#include <optional>

#include "qt/style.h"

namespace view {

namespace {

std::optional<TForm1::BoardKey> boardKey(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  switch (e.key()) {
    case Qt::Key_Left:
      return TForm1::BoardKey::Left;
    case Qt::Key_Up:
      return TForm1::BoardKey::Up;
    case Qt::Key_Right:
      return TForm1::BoardKey::Right;
    case Qt::Key_Down:
      return TForm1::BoardKey::Down;
    case Qt::Key_Space:
      return TForm1::BoardKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TForm1::BoardKey::Enter;
    default:
      return std::nullopt;
  }
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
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

void BoardWidget::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter p(this);
  drawFocusRing(p, rect(), 6);
}

void BoardWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void BoardWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace view
