#include "qt/control_widgets.h"

#include "qt/accessibility.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QFontMetricsF>

namespace view {

LabelWidget::LabelWidget(const ui::Label& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
  setAccessibleName(model.hint);
}

void LabelWidget::apply() {
  if (text_ == model_.text && color_ == model_.fontColor) return;
  text_ = model_.text;
  color_ = model_.fontColor;
  setAccessibleDescription(spokenText(displayText(text_)));
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(toFont(model_.font));
  p.setPen(toColor(model_.fontColor));
  int flags = toAlignment(model_.align, model_.verticalAlign);
  if (model_.wordWrap) flags |= Qt::TextWordWrap;
  p.drawText(rect(), flags, displayText(model_.text));
}

PictureWidget::PictureWidget(const ui::Picture& model, ImageCache& images, QWidget* parent)
    : QWidget(parent), model_(model), images_(images) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
}

void PictureWidget::apply() {
  if (image_ == model_.image) return;
  image_ = model_.image;
  setAccessibleName(pictureAccessibleName(image_));
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  const QPixmap& pixmap = images_.get(model_.image);
  if (pixmap.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(rect(), pixmap);
}

void PictureWidget::enterEvent(QEnterEvent*) {
  if (onEnter) onEnter();
}

ShapeWidget::ShapeWidget(const ui::Shape& model, const ui::Picture* picture, ImageCache& images,
                         QWidget* parent)
    : QWidget(parent), model_(model), picture_(picture), images_(images) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
  setAccessibleName(model.hint);
}

QRect ShapeWidget::boundingBox(const QPointF& topLeft) const {
  QTransform t;
  t.translate(topLeft.x(), topLeft.y());
  t.rotate(model_.rotation);
  return t.mapRect(QRectF(0, 0, model_.width, model_.height)).toAlignedRect();
}

void ShapeWidget::apply() {
  if (fill_ == model_.fill) return;
  fill_ = model_.fill;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The model's corner sits at the point that the rotation maps into this box.
  const QRect box = boundingBox(QPointF(0, 0));
  p.translate(-box.topLeft());
  p.rotate(model_.rotation);
  const QRectF r(0, 0, model_.width, model_.height);
  p.fillRect(r, toColor(model_.fill));
  if (picture_) {
    const QPixmap& pixmap = images_.get(picture_->image);
    if (!pixmap.isNull()) p.drawPixmap(r, pixmap, pixmap.rect());
  }
}

TileWidget::TileWidget(const ui::Shape& tile, const ui::Label& text, QWidget* parent)
    : QWidget(parent), tile_(tile), text_(text) {}

void TileWidget::apply() {
  if (character_ == text_.text && color_ == text_.fontColor) return;
  character_ = text_.text;
  color_ = text_.fontColor;
  update();
}

void TileWidget::setSpokenName(const QString& name) {
  if (accessibleName() != name) setAccessibleName(name);
}

void TileWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double half = tile_.strokeThickness / 2;
  QPen pen(toColor(tile_.stroke), tile_.strokeThickness);
  pen.setJoinStyle(tile_.roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(toColor(tile_.fill));
  p.drawRect(QRectF(half, half, width() - 2 * half, height() - 2 * half));
  if (character_.isEmpty()) return;
  // The character's layout box (advance by line height, not its ink) is stretched to fill
  // the text box, so thin characters such as 一 keep their shape.
  const QFont font = toFont(ui::Font{QString(), 100, text_.font.bold});
  const QFontMetricsF metrics(font);
  const QRectF layout(0, 0, metrics.horizontalAdvance(character_), metrics.height());
  if (layout.isEmpty()) return;
  const QRectF box(text_.x, text_.y, text_.width, text_.height);
  p.translate(box.topLeft());
  p.scale(box.width() / layout.width(), box.height() / layout.height());
  p.setFont(font);
  p.setPen(toColor(text_.fontColor));
  p.drawText(QPointF(0, metrics.ascent()), character_);
}

void TileWidget::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
}

void TileWidget::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pressed_ = false;
  if (click && onClick) onClick();
}

PictureButton::PictureButton(const ui::Button& model, ImageCache& images, QWidget* parent)
    : QAbstractButton(parent), model_(model), images_(images) {
  setAccessibleName(model.caption);
  setToolTip(model.shortcut.isEmpty()
                 ? model.caption
                 : QStringLiteral("%1 (%2)").arg(model.caption, model.shortcut));
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void PictureButton::apply() {
  if (image_ == model_.face.image) return;
  image_ = model_.face.image;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(0.45);
  const QPixmap& pixmap = images_.get(model_.face.image);
  if (!pixmap.isNull()) p.drawPixmap(rect(), pixmap);
  if (isEnabled() && (underMouse() || isDown() || hasFocus())) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, isDown() ? 70 : 40));
    p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), height() / 2.0, height() / 2.0);
  }
}

}  // namespace view
