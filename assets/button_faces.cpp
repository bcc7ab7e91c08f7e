// The faces of the seven buttons. The buttons themselves are transparent and sit on the gold bars,
// so each face is a complete pill of its own: dark green like the window, indigo like the tiles.
#include "palette.h"
#include "pictures.h"

namespace assets {

namespace {

constexpr qreal kMargin = 3;      // gold shows around the pill
constexpr qreal kShadowRoom = 2;  // extra room under the pill for its shadow
constexpr qreal kButtonRim = 2.2;
constexpr qreal kTextHeight = 22;  // the largest text that still leaves the pill its air

QRectF pillRect(QSizeF size) {
  return QRectF(kMargin, kMargin, size.width() - 2 * kMargin,
                size.height() - 2 * kMargin - kShadowRoom);
}

void drawPill(QPainter& painter, const QRectF& pill) {
  const qreal radius = pill.height() / 2;
  QPainterPath shape;
  shape.addRoundedRect(pill, radius, radius);
  // A warm brown shadow: a black one looks dirty on gold.
  drawSoftShadow(painter, shape, QPointF(0, 1.8), 2, QColor(0x6B, 0x4A, 0x00, 170));

  painter.fillPath(shape, verticalGradient(pill, {{0, QColor(0x2F, 0x8A, 0x62)},
                                                  {0.5, QColor(0x1E, 0x6E, 0x4B)},
                                                  {1, QColor(0x12, 0x3F, 0x2C)}}));

  // A soft gloss on the upper half gives the face its bevel.
  const QRectF upper =
      pill.adjusted(kButtonRim + 1, kButtonRim, -kButtonRim - 1, -pill.height() * 0.5);
  QPainterPath gloss;
  gloss.addRoundedRect(upper, upper.height() / 2, upper.height() / 2);
  painter.fillPath(gloss, verticalGradient(upper, {{0, QColor(255, 255, 255, 80)},
                                                   {1, QColor(255, 255, 255, 8)}}));

  const qreal half = kButtonRim / 2;
  const QRectF rim = pill.adjusted(half, half, -half, -half);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::kIndigo, kButtonRim));
  painter.drawRoundedRect(rim, rim.height() / 2, rim.height() / 2);
}

}  // namespace

QImage renderButtonFace(const Lettering& lettering, const QString& text, QSizeF size, qreal scale) {
  QImage image = makeCanvas(size, scale);
  QPainter painter(&image);
  prepare(painter);
  const QRectF pill = pillRect(size);
  drawPill(painter, pill);

  // Keep the text clear of the round ends.
  const qreal side = pill.height() * 0.45;
  const QRectF textBox = pill.adjusted(side, 0, -side, 0);
  const QRectF box(textBox.left(), pill.center().y() - kTextHeight / 2, textBox.width(),
                   kTextHeight);
  const QPainterPath words = fitInto(lettering.path(text, kTextHeight), box);
  TextLook look;
  look.fill = palette::kCornsilk;
  look.outline = QColor(0x0B, 0x2A, 0x1C, 220);
  look.outlineWidth = 1.4;
  look.embolden = 0.35;
  look.shadow = QColor(0, 0, 0, 140);
  look.shadowOffset = QPointF(0, 1.2);
  look.shadowBlur = 1.2;
  drawLettering(painter, words, look);
  return image;
}

}  // namespace assets
