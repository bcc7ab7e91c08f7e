// The title picture over the board and the banner under it, shown while the game starts.
#include "palette.h"
#include "pictures.h"
#include "plate.h"

using namespace Qt::Literals::StringLiterals;

namespace assets {

namespace {

// Paints the start-up title and the banner. Both turn text into a path fitted to a box, then place
// gradients and ornaments by the bounds of that path, so these follow the lettering when the
// wording or font changes. The title is built on a plate; the banner has none and relies on its
// outline and shadow to stand out.
const PlateTheme kTitlePlate{QColor(24, 52, 40), QColor(14, 16, 15), palette::kIndigo,
                             QColor(255, 215, 0, 120)};

}  // namespace

QImage renderTitle(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kTitleSize, scale);
  QPainter painter(&image);
  prepare(painter);
  drawPlate(painter, kTitleSize, kTitlePlate);

  // The name ends at y = 78 at the latest and the subtitle's box starts at 83; both are centred on
  // x = 225.
  const QRectF nameBox(24, 10, 402, 68);
  const QPainterPath name = fitInto(lettering.path(u"くみならべ"_s, 66), nameBox);
  const QRectF nameBounds = name.boundingRect();
  TextLook nameLook;
  nameLook.fill = verticalGradient(
      nameBounds, {{0, palette::kCornsilk}, {0.5, palette::kGold}, {1, QColor(0xE0, 0x9A, 0x00)}});
  nameLook.outline = palette::kIndigo;
  nameLook.outlineWidth = 3.2;
  nameLook.embolden = 0.6;
  nameLook.shadow = QColor(0, 0, 0, 200);
  nameLook.shadowOffset = QPointF(2, 3);
  nameLook.shadowBlur = 3;
  drawLettering(painter, name, nameLook);

  const QRectF subtitleBox(140, 83, 170, 20);
  const QPainterPath subtitle = fitInto(lettering.path(u"四字熟語パズル"_s, 18), subtitleBox);
  TextLook subtitleLook;
  subtitleLook.fill = palette::kLightPink;
  subtitleLook.embolden = 0.15;
  subtitleLook.shadow = QColor(0, 0, 0, 190);
  subtitleLook.shadowOffset = QPointF(1, 1.5);
  subtitleLook.shadowBlur = 1.5;
  drawLettering(painter, subtitle, subtitleLook);

  // Needs the subtitle's final path, since the flourishes are placed from its real bounds rather
  // than from subtitleBox.
  drawFlourishes(painter, subtitle.boundingRect(), 90, palette::kGold);
  return image;
}

QImage renderLogo(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kLogoSize, scale);
  QPainter painter(&image);
  prepare(painter);

  // The banner lies half over the board and half over the green: a dark rim keeps it legible on
  // both.
  const QRectF textBox(36, 6, 329, 34);
  const QPainterPath words = fitInto(lettering.path(u"四字熟語を横に並べよう"_s, 28), textBox);
  TextLook look;
  look.fill = verticalGradient(words.boundingRect(),
                               {{0, palette::kCornsilk}, {1, QColor(0xFF, 0xE2, 0x8A)}});
  look.outline = QColor(0x2A, 0x0A, 0x40);
  look.outlineWidth = 2.2;
  look.embolden = 0.35;
  look.shadow = QColor(0, 0, 0, 170);
  look.shadowOffset = QPointF(1.5, 2);
  look.shadowBlur = 2.5;
  drawLettering(painter, words, look);

  const QRectF bounds = words.boundingRect();
  // The sparkles sit 16 outside the words. The text box starts at 36, so words that fill it put
  // the left centre at x = 20; a wider box needs that margin kept.
  drawSparkle(painter, QPointF(bounds.left() - 16, bounds.center().y()), 9, palette::kGold);
  drawSparkle(painter, QPointF(bounds.right() + 16, bounds.center().y()), 9, palette::kGold);
  return image;
}

}  // namespace assets
