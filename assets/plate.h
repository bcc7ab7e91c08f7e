// The rounded, translucent plate behind the title and the result pictures.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace assets {

struct PlateTheme {
  QColor top;       // fill at the top edge (the plate sets its own opacity)
  QColor bottom;    // fill at the bottom edge
  QColor rim;       // the outer border
  QColor hairline;  // the thin line just inside the border
};

// The plate's outline inside a picture of the given logical size.
QRectF plateRect(QSizeF picture);

// Shadow, fill, sheen, border and hairline of the plate.
void drawPlate(QPainter& painter, QSizeF picture, const PlateTheme& theme);

// Gold light streaming out of a point, kept inside the plate.
void drawRays(QPainter& painter, QSizeF picture, QPointF origin, int count, const QColor& color);

}  // namespace assets
