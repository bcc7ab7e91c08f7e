// The application icon: board tiles on the window's green. Large sizes show a 2 × 2 corner of
// the board spelling 四字熟語; small sizes, where four characters would blur, 組 alone.
#include "palette.h"
#include "pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace assets {

namespace {

constexpr qreal kDesignSize = 256;  // the icon is designed at this size and scaled
constexpr int kSmallestTileGrid = 48;

void drawBackground(QPainter& painter, const QRectF& square, bool withShadow) {
  // The window's gradient, from the same relative points.
  QLinearGradient green(square.left(), square.top() + square.height() * 0.366, square.right(),
                        square.top() + square.height() * 0.634);
  green.setColorAt(0, palette::kBackgroundLight);
  green.setColorAt(0.3077, palette::kBackgroundMid);
  green.setColorAt(1, palette::kBackgroundDark);
  QPainterPath shape;
  const qreal radius = square.width() * 0.19;
  shape.addRoundedRect(square, radius, radius);
  if (withShadow) drawSoftShadow(painter, shape, QPointF(0, 4), 5, QColor(0, 0, 0, 120));
  painter.fillPath(shape, green);
  painter.setPen(QPen(palette::kGold, square.width() * 0.02));
  painter.setBrush(Qt::NoBrush);
  const qreal inset = square.width() * 0.01;
  painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), radius - inset,
                          radius - inset);
}

void drawTile(QPainter& painter, const Lettering& lettering, const QRectF& tile,
              const QString& character) {
  const qreal border = tile.width() * 0.075;
  QPainterPath shape;
  const qreal radius = tile.width() * 0.1;
  shape.addRoundedRect(tile, radius, radius);
  painter.fillPath(shape, palette::kTileFill);
  painter.setPen(QPen(palette::kIndigo, border, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);

  const qreal margin = tile.width() * 0.17;
  const QPainterPath glyph = fitInto(lettering.path(character, tile.height()),
                                     tile.adjusted(margin, margin, -margin, -margin));
  TextLook look;
  look.fill = palette::kCornsilk;
  look.embolden = tile.width() * 0.012;
  drawLettering(painter, glyph, look);
}

}  // namespace

QImage renderIcon(const Lettering& lettering, int pixels) {
  // Scaled by the painter on a canvas of one pixel per unit: drawn through a device pixel ratio
  // below 1, the small icons came out almost empty.
  QImage image = makeCanvas(QSizeF(pixels, pixels), 1);
  QPainter painter(&image);
  prepare(painter);
  painter.scale(pixels / kDesignSize, pixels / kDesignSize);
  if (pixels < kSmallestTileGrid) {
    // Every pixel counts: the square fills the icon and the character fills the square.
    const QRectF square(0, 0, kDesignSize, kDesignSize);
    drawBackground(painter, square, false);
    const QPainterPath glyph =
        fitInto(lettering.path(u"組"_s, kDesignSize), square.adjusted(30, 30, -30, -30));
    TextLook look;
    look.fill = palette::kCornsilk;
    look.outline = palette::kIndigo;
    look.outlineWidth = 8;
    look.embolden = 4;
    drawLettering(painter, glyph, look);
    return image;
  }
  const QRectF square(8, 6, 240, 240);
  drawBackground(painter, square, true);
  const qreal gap = 10;
  const qreal tile = (square.width() - 2 * 30 - gap) / 2;
  const QString characters = u"四字熟語"_s;
  for (int i = 0; i < 4; ++i) {
    const QPointF corner(square.left() + 30 + (i % 2) * (tile + gap),
                         square.top() + 30 + (i / 2) * (tile + gap));
    drawTile(painter, lettering, QRectF(corner, QSizeF(tile, tile)), characters.mid(i, 1));
  }
  return image;
}

}  // namespace assets
