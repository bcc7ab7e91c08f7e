#include "qt/control_widgets.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "qt/accessibility.h"
#include "qt/side_text.h"

namespace view {

const QFont& FontOf::operator()(const ui::Font& font) {
  if (made_ != font) {
    font_ = toFont(font);
    made_ = font;
  }
  return font_;
}

LabelWidget::LabelWidget(const ui::Label& model, const Viewport& viewport, QWidget* parent)
    : QWidget(parent), model_(model), viewport_(viewport) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
  setAccessibleDescription(model.hint);
}

void LabelWidget::apply() {
  if (text_ == model_.text && color_ == model_.fontColor) return;
  text_ = model_.text;
  color_ = model_.fontColor;
  // Read as text: what the label shows is its name, what it is for its description.
  const QString name = labelAccessibleName(model_);
  setAccessibleName(name);
  // A count carries its caption in its name already.
  const QString description = name.startsWith(model_.hint) ? QString() : model_.hint;
  if (accessibleDescription() != description) setAccessibleDescription(description);
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font_(viewport_.scaled(model_.font)));
  p.setPen(toColor(model_.fontColor));
  int flags = toAlignment(model_.align, model_.verticalAlign);
  if (model_.wordWrap) flags |= Qt::TextWordWrap;
  p.drawText(rect(), flags, displayText(model_.text));
}

QStringList SideTextWidget::lines() {
  const QFontMetricsF metrics(shownFont(), this);
  const int room = qMax(1, static_cast<int>(height() / metrics.lineSpacing()));
  return sideTextLines(displayText(model_.text), metrics, width(), room);
}

void SideTextWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(shownFont());
  p.setPen(toColor(model_.fontColor));
  const QStringList shown = lines();
  const qreal step = QFontMetricsF(p.font(), this).lineSpacing();
  const Qt::Alignment align = toAlignment(model_.align, model_.verticalAlign);
  qreal top = 0;
  if (align & Qt::AlignVCenter) top = (height() - step * shown.size()) / 2;
  if (align & Qt::AlignBottom) top = height() - step * shown.size();
  for (const QString& line : shown) {
    p.drawText(QRectF(0, top, width(), step), (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
               line);
    top += step;
  }
}

PictureWidget::PictureWidget(const ui::Picture& model, ImageCache& images, const Viewport& viewport,
                             QWidget* parent)
    : QWidget(parent), model_(model), images_(images), viewport_(viewport) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
}

void PictureWidget::apply() {
  if (image_ == model_.image) return;
  image_ = model_.image;
  setAccessibleName(pictureAccessibleName(image_));
  update();
}

void PictureWidget::prefetch() {
  images_.prefetch(model_.image, size(), devicePixelRatioF(), viewport_.scale());
}

QSize PictureWidget::sourceSize() const {
  return images_.sourceOf(model_.image, size(), devicePixelRatioF());
}

void PictureWidget::paintEvent(QPaintEvent*) {
  const QPixmap& pixmap =
      images_.fitted(model_.image, size(), devicePixelRatioF(), viewport_.scale());
  if (pixmap.isNull()) return;
  QPainter(this).drawPixmap(0, 0, pixmap);
}

void PictureWidget::enterEvent(QEnterEvent*) {
  if (onEnter) onEnter();
}

void PictureWidget::mousePressEvent(QMouseEvent* e) {
  // Taken here, so that the release comes here too: a picture that went at the press would hand
  // the release to the tile under it.
  if (!onClick) QWidget::mousePressEvent(e);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (onClick && e->button() == Qt::LeftButton && rect().contains(e->pos()))
    onClick();
  else
    QWidget::mouseReleaseEvent(e);
}

ShapeWidget::ShapeWidget(const ui::Shape& model, const ui::Picture* picture, ImageCache& images,
                         const Viewport& viewport, QWidget* parent)
    : QWidget(parent), model_(model), picture_(picture), images_(images), viewport_(viewport) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !model.hitTest);
  setAccessibleName(model.hint);
}

QRectF ShapeWidget::boundingBox(const QPointF& topLeft) const {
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
  const QRectF box = boundingBox(QPointF(0, 0));
  p.scale(viewport_.scale(), viewport_.scale());
  p.translate(-box.topLeft());
  p.rotate(model_.rotation);
  const QRectF r(0, 0, model_.width, model_.height);
  p.fillRect(r, toColor(model_.fill));
  if (picture_) {
    const QPixmap& pixmap = images_.get(picture_->image, devicePixelRatioF() * viewport_.scale());
    if (!pixmap.isNull()) p.drawPixmap(r, pixmap, pixmap.rect());
  }
}

namespace {
// A tile's character is laid out in a font this large, then stretched to its text box.
constexpr double kGlyphSize = 100;
}  // namespace

TileWidget::TileWidget(const ui::Shape& tile, const ui::Label& text, const Viewport& viewport,
                       QWidget* parent)
    : QWidget(parent), tile_(tile), text_(text), viewport_(viewport) {}

void TileWidget::apply() {
  if (character_ == text_.text && color_ == text_.fontColor) return;
  character_ = text_.text;
  color_ = text_.fontColor;
  update();
}

TileWidget::Look TileWidget::look() const {
  const double s = viewport_.scale();
  return Look{size(),
              devicePixelRatioF(),
              character_,
              color_,
              tile_.fill,
              tile_.stroke,
              tile_.strokeThickness * s,
              tile_.roundJoins,
              text_.font.bold,
              QRectF(text_.x * s, text_.y * s, text_.width * s, text_.height * s)};
}

void TileWidget::paintEvent(QPaintEvent*) {
  // Drawing a tile (a thick rounded outline and a glyph stretched from a large font) costs far
  // more than copying it: it is drawn again only when what it shows has changed.
  const Look now = look();
  if (face_.isNull() || !(now == look_)) {
    // Finding the shared background by its key costs more than copying the face: it is looked
    // up only when it changed (a new question changes the characters alone).
    if (background_.isNull() || !now.sameBackground(look_)) background_ = background(now);
    look_ = now;
    drawFace(face_, now, background_, font_(ui::Font{QString(), kGlyphSize, now.bold}));
  }
  QPainter(this).drawPixmap(0, 0, face_);
}

// The tile without its character, shared by all tiles of one size.
QPixmap TileWidget::background(const Look& look) {
  const QString key = QStringLiteral("kuminarabe tile %1x%2 %3 %4 %5 %6 %7")
                          .arg(look.size.width())
                          .arg(look.size.height())
                          .arg(look.devicePixelRatio)
                          .arg(look.fill)
                          .arg(look.stroke)
                          .arg(look.strokeThickness)
                          .arg(look.roundJoins);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap(look.size * look.devicePixelRatio);
  pixmap.setDevicePixelRatio(look.devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const double half = look.strokeThickness / 2;
  QPen pen(toColor(look.stroke), look.strokeThickness);
  pen.setJoinStyle(look.roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(toColor(look.fill));
  p.drawRect(QRectF(half, half, look.size.width() - 2 * half, look.size.height() - 2 * half));
  p.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void TileWidget::drawFace(QPixmap& face, const Look& look, const QPixmap& background,
                          const QFont& font) {
  // The tile draws into a pixmap of its own, kept from one face to the next: painting on a new
  // copy of the background set up a new paint engine for every face.
  if (face.size() != background.size() || face.devicePixelRatio() != look.devicePixelRatio) {
    face = QPixmap(background.size());
    face.setDevicePixelRatio(look.devicePixelRatio);
    face.fill(Qt::transparent);  // with an alpha channel, as the background has
  }
  QPainter p(&face);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawPixmap(0, 0, background);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (look.character.isEmpty()) return;
  // The character's layout box (advance by line height, not its ink) is stretched to fill
  // the text box, so thin characters such as 一 keep their shape.
  const QFontMetricsF metrics(font);
  const QRectF layout(0, 0, metrics.horizontalAdvance(look.character), metrics.height());
  if (layout.isEmpty()) return;
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF& box = look.textBox;
  p.translate(box.topLeft());
  p.scale(box.width() / layout.width(), box.height() / layout.height());
  p.setFont(font);
  p.setPen(toColor(look.color));
  p.drawText(QPointF(0, metrics.ascent()), look.character);
}

void TileWidget::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
}

void TileWidget::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pressed_ = false;
  if (click && onClick) onClick();
}

PictureButton::PictureButton(const ui::Button& model, ImageCache& images, const Viewport& viewport,
                             QWidget* parent)
    : QAbstractButton(parent), model_(model), images_(images), viewport_(viewport) {
  setAccessibleName(model.caption);
  setToolTip(model.shortcut.isEmpty()
                 ? model.caption
                 : QStringLiteral("%1 (%2)").arg(model.caption, model.shortcut));
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::TabFocus);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier)
    click();
  else
    QAbstractButton::keyPressEvent(e);
}

void PictureButton::apply() {
  if (image_ == model_.face.image) return;
  image_ = model_.face.image;
  update();
}

void PictureButton::prefetch() {
  images_.prefetch(model_.face.image, size(), devicePixelRatioF(), viewport_.scale());
}

QSize PictureButton::sourceSize() const {
  return images_.sourceOf(model_.face.image, size(), devicePixelRatioF());
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(0.45);
  const double s = viewport_.scale();
  const QPixmap& pixmap = images_.fitted(model_.face.image, size(), devicePixelRatioF(), s);
  if (!pixmap.isNull()) p.drawPixmap(0, 0, pixmap);
  if (isEnabled() && (underMouse() || isDown())) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, isDown() ? 70 : 40));
    const double in = 3 * s;
    p.drawRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), height() / 2.0, height() / 2.0);
  }
  // The focus ring is the window's (MainView's ring overlay), drawn around the face.
}

}  // namespace view
