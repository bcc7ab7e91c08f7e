// The pictures that replace the title after a judged board: right, wrong, and the whole game won.
// All three share the title's plate; their colours and ornaments tell them apart at a glance.
#include "palette.h"
#include "pictures.h"
#include "plate.h"

using namespace Qt::Literals::StringLiterals;

namespace assets {

namespace {

// Paints the three result pictures, each on a fresh canvas of kTitleSize at the caller's scale.
// Every renderer goes through canvas, prepare and plate, then ornaments and lettering; each step
// paints over the last, so the order of calls is the layering. Text becomes a path fitted into a
// fixed box, and the bounds of that path, not the box, drive the gradients. The two look helpers
// hold the styles that pictures share, and nothing is kept between calls.
const PlateTheme kSeikaiPlate{QColor(60, 18, 24), QColor(20, 10, 12), palette::kGold,
                              QColor(255, 248, 220, 110)};
const PlateTheme kFuseikaiPlate{QColor(30, 40, 60), QColor(12, 14, 20), palette::kSlateBlue,
                                QColor(214, 228, 245, 90)};
const PlateTheme kClearPlate{QColor(48, 10, 84), QColor(14, 8, 24), palette::kGold,
                             QColor(255, 215, 0, 170)};

// Gold lettering with a red rim: the look of every happy result.
TextLook goldLook(const QRectF& bounds, const QColor& rim) {
  TextLook look;
  // The stops are fractions of the height of the bounds, so callers pass the fitted word's own
  // rectangle: for a word 60 high, the pure gold falls 27 below its top.
  look.fill = verticalGradient(
      bounds,
      {{0, QColor(0xFF, 0xFC, 0xE8)}, {0.45, palette::kGold}, {1, QColor(0xF0, 0x8C, 0x00)}});
  look.outline = rim;
  look.outlineWidth = 3.4;
  look.embolden = 0.7;
  look.shadow = QColor(0, 0, 0, 210);
  look.shadowOffset = QPointF(2, 3);
  look.shadowBlur = 3;
  return look;
}

TextLook subtitleLook(const QColor& colour) {
  TextLook look;
  look.fill = colour;
  look.embolden = 0.2;
  look.shadow = QColor(0, 0, 0, 200);
  look.shadowOffset = QPointF(1, 1.5);
  look.shadowBlur = 1.5;
  return look;
}

}  // namespace

QImage renderSeikai(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kTitleSize, scale);
  QPainter painter(&image);
  prepare(painter);
  drawPlate(painter, kTitleSize, kSeikaiPlate);
  // Light streams from the mark.
  drawRays(painter, kTitleSize, QPointF(75, 57), 20, QColor(255, 215, 0, 52));

  // The same red double circle that marks a right row beside the board, stamped on a white seal.
  const QPointF centre(75, 57);
  QPainterPath seal;
  seal.addEllipse(centre, 41, 41);
  drawSoftShadow(painter, seal, QPointF(2, 3), 3, QColor(0, 0, 0, 190));
  painter.fillPath(seal, palette::kCornsilk);
  painter.setPen(QPen(palette::kGold, 2.5));
  painter.setBrush(Qt::NoBrush);
  // Radius 40 with a pen of 2.5 covers 38.75 to 41.25, so the ring straddles the seal's edge at 41
  // and hides it.
  painter.drawEllipse(centre, 40, 40);
  // A round mark in this box reaches 33 from the centre, which leaves a pale band before the ring
  // begins at 38.75.
  const QRectF markBox(centre.x() - 33, centre.y() - 33, 66, 66);
  const QPainterPath mark = fitInto(lettering.path(u"◎"_s, 80), markBox);
  TextLook markLook;
  markLook.fill = QColor(0xE8, 0x10, 0x20);
  markLook.embolden = 0.8;
  drawLettering(painter, mark, markLook);

  // The box starts at 130, clear of the seal, whose right edge is at 75 + 41 = 116.
  const QPainterPath word = fitInto(lettering.path(u"正解！"_s, 80), QRectF(130, 12, 270, 90));
  drawLettering(painter, word, goldLook(word.boundingRect(), palette::kDeepRed));

  drawSparkle(painter, QPointF(402, 28), 12, palette::kCornsilk);
  drawSparkle(painter, QPointF(420, 60), 7, palette::kGold);
  drawSparkle(painter, QPointF(128, 24), 8, palette::kGold);
  drawSparkle(painter, QPointF(398, 92), 9, palette::kLightPink);
  return image;
}

QImage renderFuseikai(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kTitleSize, scale);
  QPainter painter(&image);
  prepare(painter);
  drawPlate(painter, kTitleSize, kFuseikaiPlate);

  // This box and the note's share the middle line x = 225 (40 + 370 / 2 and 100 + 250 / 2); keep
  // that when resizing either.
  const QPainterPath word = fitInto(lettering.path(u"残念…"_s, 66), QRectF(40, 10, 370, 72));
  TextLook look;
  look.fill = verticalGradient(word.boundingRect(),
                               {{0, QColor(0xF4, 0xF8, 0xFF)}, {1, QColor(0xA9, 0xBC, 0xD8)}});
  look.outline = palette::kNavy;
  look.outlineWidth = 3;
  look.embolden = 0.5;
  look.shadow = QColor(0, 0, 0, 200);
  look.shadowOffset = QPointF(2, 3);
  look.shadowBlur = 3;
  drawLettering(painter, word, look);

  const QPainterPath note =
      fitInto(lettering.path(u"不正解の列があります"_s, 17), QRectF(100, 85, 250, 19));
  drawLettering(painter, note, subtitleLook(palette::kMistBlue));
  drawFlourishes(painter, note.boundingRect(), 70, palette::kSlateBlue);
  return image;
}

QImage renderGameClear(const Lettering& lettering, qreal scale) {
  QImage image = makeCanvas(kTitleSize, scale);
  QPainter painter(&image);
  prepare(painter);
  drawPlate(painter, kTitleSize, kClearPlate);
  // A sunrise behind the words.
  drawRays(painter, kTitleSize, QPointF(225, 150), 28, QColor(255, 215, 0, 80));

  const QPainterPath word =
      fitInto(lettering.path(u"ゲームクリア！"_s, 62), QRectF(34, 9, 382, 68));
  // A gold edge round the indigo rim: the grandest lettering of the game.
  TextLook edge = goldLook(word.boundingRect(), palette::kGold);
  // The same word is drawn twice. This pass has an outline of 3.4 + 1.8 = 5.2 and the next one
  // 3.4, so only the excess stays visible as the gold edge; in the other order the wide gold would
  // cover the indigo.
  edge.outlineWidth += 1.8;
  drawLettering(painter, word, edge);
  TextLook face = goldLook(word.boundingRect(), palette::kIndigo);
  // The first pass has already cast the shadow; a second one would fall on the gold edge and
  // darken it.
  face.shadow = Qt::transparent;
  drawLettering(painter, word, face);

  const QPainterPath note =
      fitInto(lettering.path(u"全問クリア、おめでとう！"_s, 18), QRectF(110, 84, 230, 20));
  drawLettering(painter, note, subtitleLook(palette::kLightPink));

  drawSparkle(painter, QPointF(30, 30), 11, palette::kCornsilk);
  drawSparkle(painter, QPointF(48, 88), 7, palette::kGold);
  drawSparkle(painter, QPointF(420, 28), 9, palette::kGold);
  drawSparkle(painter, QPointF(404, 90), 12, palette::kCornsilk);
  drawSparkle(painter, QPointF(88, 96), 5, palette::kLightPink);
  drawSparkle(painter, QPointF(366, 98), 5, palette::kLightPink);
  return image;
}

}  // namespace assets
