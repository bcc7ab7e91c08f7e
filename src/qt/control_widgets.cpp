#include "qt/control_widgets.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include "qt/accessibility.h"
#include "qt/hint_mark.h"
#include "qt/side_text.h"

namespace view {

const QFont& FontOf::operator()(const ui::Font& font) {
  if (made_ != font) {
    font_ = toFont(font);
    made_ = font;
  }
  return font_;
}

LabelWidget::LabelWidget(const ui::Label& model, const Viewport& viewport, const Look& look,
                         QWidget* parent)
    : QWidget(parent), model_(model), viewport_(viewport), look_(look) {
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
  p.setPen(look_.shown(model_.fontColor));
  int flags = toAlignment(model_.align, model_.verticalAlign);
  if (model_.wordWrap) flags |= Qt::TextWordWrap;
  p.drawText(rect(), flags, displayText(model_.text));
}

namespace {
// The mark's column beside a side text: the mark and a gap before the text, in designed units.
constexpr double kSideMarkColumn = kHintMarkSize + 3;
}  // namespace

int SideTextWidget::markColumn() const {
  return model_.hintColorIndex >= 0 ? viewport_.pixels(kSideMarkColumn) : 0;
}

QStringList SideTextWidget::lines() {
  return sideTextLines(displayText(model_.text), QFontMetricsF(shownFont(), this), lineWidth(),
                       room());
}

int SideTextWidget::room() {
  // The rows' blocks stand edge to edge; half a line kept free tells a long one from the next.
  const qreal step = QFontMetricsF(shownFont(), this).lineSpacing();
  return qMax(1, static_cast<int>((height() - step / 2) / step));
}

QRectF SideTextWidget::markBox() {
  if (markColumn() == 0) return {};
  const qreal step = QFontMetricsF(shownFont(), this).lineSpacing();
  const qreal top = firstLineTop(lines().size(), step);
  const qreal side = viewport_.scale() * kHintMarkSize;
  return QRectF(0, top + (step - side) / 2, side, side);
}

qreal SideTextWidget::firstLineTop(qsizetype lineCount, qreal step) const {
  const Qt::Alignment align = toAlignment(model_.align, model_.verticalAlign);
  if (align & Qt::AlignVCenter) return (height() - step * lineCount) / 2;
  if (align & Qt::AlignBottom) return height() - step * lineCount;
  return 0;
}

void SideTextWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(shownFont());
  p.setPen(look_.shown(model_.fontColor));
  const QStringList shown = lines();
  const qreal step = QFontMetricsF(p.font(), this).lineSpacing();
  const Qt::Alignment align = toAlignment(model_.align, model_.verticalAlign);
  if (!shown.isEmpty())
    drawHintMark(p, model_.hintColorIndex, markBox(), look_.shown(model_.fontColor));
  const int left = markColumn();
  qreal top = firstLineTop(shown.size(), step);
  for (const QString& line : shown) {
    p.drawText(QRectF(left, top, lineWidth(), step),
               (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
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
                         const Viewport& viewport, const Look& look, QWidget* parent)
    : QWidget(parent),
      model_(model),
      picture_(picture),
      images_(images),
      viewport_(viewport),
      look_(look) {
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
  p.fillRect(r, look_.shown(model_.fill));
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
                       const view::Look& look, QWidget* parent)
    : QWidget(parent), tile_(tile), text_(text), viewport_(viewport), windowLook_(look) {}

void TileWidget::apply() {
  if (character_ == text_.text && color_ == text_.fontColor && mark_ == text_.hintColorIndex)
    return;
  character_ = text_.text;
  color_ = text_.fontColor;
  mark_ = text_.hintColorIndex;
  update();
}

TileWidget::Look TileWidget::look() const {
  const double s = viewport_.scale();
  const QRectF mark =
      tileMarkBox(QRectF(0, 0, tile_.width, tile_.height),
                  QRectF(text_.x, text_.y, text_.width, text_.height), tile_.strokeThickness);
  return Look{size(),
              devicePixelRatioF(),
              character_,
              windowLook_,
              color_,
              tile_.fill,
              tile_.stroke,
              tile_.strokeThickness * s,
              tile_.roundJoins,
              text_.font.bold,
              QRectF(text_.x * s, text_.y * s, text_.width * s, text_.height * s),
              mark_,
              QRectF(mark.topLeft() * s, mark.size() * s)};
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
  const QString key = QStringLiteral("kuminarabe tile %1x%2 %3 %4 %5 %6 %7 %8")
                          .arg(look.look.id())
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
  QPen pen(look.look.shown(look.stroke), look.strokeThickness);
  pen.setJoinStyle(look.roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(look.look.shown(look.fill));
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
  drawHintMark(p, look.mark, look.markBox, look.look.shown(look.color));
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
  p.setPen(look.look.shown(look.color));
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
                             const Look& look, QWidget* parent)
    : QAbstractButton(parent), model_(model), images_(images), viewport_(viewport), look_(look) {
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

void PictureButton::drawPlainFace(QPainter& p) {
  const double s = viewport_.scale(), edge = kPlainEdge * s;
  const QRectF face = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
  p.setPen(QPen(look_.buttonEdge(), edge));
  p.setBrush(look_.buttonFace());
  p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
  p.setPen(look_.buttonCaption());
  p.setFont(captionFont_(viewport_.scaled(ui::Font{QString(), kPlainCaptionSize, true})));
  p.drawText(face, Qt::AlignCenter, model_.caption);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) p.setOpacity(look_.greyedOpacity());
  const double s = viewport_.scale();
  if (look_.pictureButtons()) {
    const QPixmap& pixmap = images_.fitted(model_.face.image, size(), devicePixelRatioF(), s);
    if (!pixmap.isNull()) p.drawPixmap(0, 0, pixmap);
  } else {
    drawPlainFace(p);
  }
  if (isEnabled() && (underMouse() || isDown())) {
    p.setPen(Qt::NoPen);
    p.setBrush(look_.hoverWash(isDown()));
    const double in = 3 * s;
    p.drawRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), height() / 2.0, height() / 2.0);
  }
  // The focus ring is the window's (MainView's ring overlay), drawn around the face.
}

}  // namespace view
