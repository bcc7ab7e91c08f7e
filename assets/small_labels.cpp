// The captions under the two move counters and the badge of a new record.
#include "palette.h"
#include "pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace assets {

namespace {

// The caption takes the colour of the number above it, lightened to read on the dark green.
QColor captionColour(CaptionTint tint) {
  const QColor base = tint == CaptionTint::Total ? palette::kDarkSeaGreen : palette::kDarkGoldenrod;
  return tint == CaptionTint::Total ? base.lighter(135) : base.lighter(175);
}

}  // namespace

QImage renderCaption(const Lettering& lettering, const QString& text, CaptionTint tint,
                     qreal scale) {
  QImage image = makeCanvas(kCaptionSize, scale);
  QPainter painter(&image);
  prepare(painter);
  const QRectF box(3, 6, kCaptionSize.width() - 6, 20);
  const QPainterPath words = fitInto(lettering.path(text, 18), box);
  TextLook look;
  look.fill = captionColour(tint);
  look.outline = QColor(0x0A, 0x1A, 0x12, 200);
  look.outlineWidth = 1.1;
  look.embolden = 0.2;
  look.shadow = QColor(0, 0, 0, 150);
  look.shadowOffset = QPointF(0.8, 1.2);
  look.shadowBlur = 1.2;
  drawLettering(painter, words, look);
  return image;
}

QImage renderNewRecordBadge(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kBadgeSize, scale);
  QPainter painter(&image);
  prepare(painter);
  const QRectF box(7, 5, kBadgeSize.width() - 14, kBadgeSize.height() - 11);
  const QPainterPath words = fitInto(lettering.path(u"記録更新!!"_s, 36), box);

  // A thin crimson edge outside the white outline keeps the word crisp on the pale flashing fill.
  TextLook edge;
  edge.fill = palette::kDeepRed;
  edge.outline = palette::kDeepRed;
  edge.outlineWidth = 4.4;
  edge.shadow = QColor(0x40, 0x00, 0x10, 150);
  edge.shadowOffset = QPointF(1, 2);
  edge.shadowBlur = 2;
  drawLettering(painter, words, edge);

  TextLook face;
  face.fill = verticalGradient(
      words.boundingRect(),
      {{0, QColor(0xFF, 0x3B, 0x3B)}, {0.55, palette::kCrimson}, {1, palette::kDeepRed}});
  face.outline = Qt::white;
  face.outlineWidth = 3;
  face.embolden = 0.7;
  drawLettering(painter, words, face);
  return image;
}

}  // namespace assets
