#include "plate.h"

#include <QPainterPath>
#include <QtMath>

#include "paint_kit.h"

namespace assets {

namespace {
constexpr qreal kCornerRadius = 22;
constexpr qreal kPlateRim = 3;
// Nearly opaque: a hint of the board shows through, but no tile character competes with the words.
constexpr int kTopAlpha = 238;
constexpr int kBottomAlpha = 248;

QColor withAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

QPainterPath plateShape(QSizeF picture) {
  QPainterPath shape;
  shape.addRoundedRect(plateRect(picture), kCornerRadius, kCornerRadius);
  return shape;
}
}  // namespace

QRectF plateRect(QSizeF picture) {
  // Room below for the shadow, so the plate looks lifted off the board.
  return QRectF(4, 3, picture.width() - 8, picture.height() - 10);
}

void drawPlate(QPainter& painter, QSizeF picture, const PlateTheme& theme) {
  const QRectF rect = plateRect(picture);
  const QPainterPath shape = plateShape(picture);
  // The plate is translucent: keep its shadow outside it, or the board would darken unevenly.
  QPainterPath outside;
  outside.addRect(QRectF(QPointF(0, 0), picture));
  painter.save();
  painter.setClipPath(outside.subtracted(shape));
  drawSoftShadow(painter, shape, QPointF(0, 3), 3.5, QColor(0, 0, 0, 150));
  painter.restore();

  painter.fillPath(shape, verticalGradient(rect, {{0, withAlpha(theme.top, kTopAlpha)},
                                                  {1, withAlpha(theme.bottom, kBottomAlpha)}}));

  // A faint sheen over the upper half, as on glass.
  QPainterPath sheen;
  const QRectF upper = rect.adjusted(kPlateRim, kPlateRim, -kPlateRim, -rect.height() * 0.55);
  sheen.addRoundedRect(upper, kCornerRadius - kPlateRim, kCornerRadius - kPlateRim);
  painter.fillPath(sheen, verticalGradient(upper, {{0, QColor(255, 255, 255, 34)},
                                                   {1, QColor(255, 255, 255, 0)}}));

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(theme.rim, kPlateRim));
  const qreal half = kPlateRim / 2;
  painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), kCornerRadius - half,
                          kCornerRadius - half);
  const qreal inset = kPlateRim + 3;
  painter.setPen(QPen(theme.hairline, 1.2));
  painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), kCornerRadius - inset,
                          kCornerRadius - inset);
}

void drawRays(QPainter& painter, QSizeF picture, QPointF origin, int count, const QColor& color) {
  painter.save();
  painter.setClipPath(plateShape(picture));
  const qreal reach = picture.width();
  QRadialGradient fade(origin, reach * 0.6);
  fade.setColorAt(0, color);
  fade.setColorAt(1, Qt::transparent);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fade);
  const qreal wedge = M_PI / count;
  for (int i = 0; i < count; ++i) {
    const qreal a = 2 * M_PI * i / count;
    QPainterPath ray;
    ray.moveTo(origin);
    ray.lineTo(origin + QPointF(std::cos(a - wedge / 2), std::sin(a - wedge / 2)) * reach);
    ray.lineTo(origin + QPointF(std::cos(a + wedge / 2), std::sin(a + wedge / 2)) * reach);
    ray.closeSubpath();
    painter.drawPath(ray);
  }
  painter.restore();
}

}  // namespace assets
