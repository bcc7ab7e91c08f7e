// Drawing helpers shared by every picture: canvases, lettering, soft shadows and ornaments.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace assets {

// A transparent canvas of the logical size, `scale` pixels per logical one; painting on it uses
// logical coordinates.
QImage makeCanvas(QSizeF logical, qreal scale);

// A painter with anti-aliasing on, ready for the canvas.
void prepare(QPainter& painter);

// Text as outlines in the one Japanese family the game uses. Throws std::runtime_error when the
// family lacks a glyph, so a missing character shows up at build time instead of as a box.
class Lettering {
 public:
  explicit Lettering(QString family);
  QPainterPath path(const QString& text, qreal pixelSize) const;

 private:
  QString family_;
};

// The path scaled down (never up) to fit the box, and centred on it by its visible outline.
QPainterPath fitInto(const QPainterPath& path, const QRectF& box);

// How a piece of lettering is painted, from the back: shadow, outline, fill.
struct TextLook {
  QBrush fill;
  QColor outline = Qt::transparent;
  qreal outlineWidth = 0;  // visible width outside the glyph
  qreal embolden = 0;      // extra stroke in the fill colour, for a heavier weight
  QColor shadow = Qt::transparent;
  QPointF shadowOffset{0, 0};
  qreal shadowBlur = 0;
};
void drawLettering(QPainter& painter, const QPainterPath& glyphs, const TextLook& look);

// A blurred copy of the shape, offset, under whatever is painted next.
void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blur,
                    const QColor& color);

// A four-pointed twinkle with a faint glow.
void drawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& color);

// A thin line fading away on each side of the text bounds, each starting at a small diamond.
void drawFlourishes(QPainter& painter, const QRectF& textBounds, qreal length, const QColor& color);

// A vertical gradient over the rectangle through the given stops.
QLinearGradient verticalGradient(const QRectF& rect, std::initializer_list<QGradientStop> stops);

}  // namespace assets
