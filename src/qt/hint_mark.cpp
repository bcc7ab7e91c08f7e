/*
 * Builds a mark's outline to fit a given box and fills it in one colour, and separately works out
 * where that box sits on a tile.
 */
#include "qt/hint_mark.h"

#include <QPainter>
#include <QPainterPath>

namespace view {

namespace {

QPainterPath markPath(int index, const QRectF& b) {
  QPainterPath path;
  switch (index) {
    case 0:  // ●
      path.addEllipse(b);
      break;
    case 1:  // ▲
      path.moveTo(b.center().x(), b.top());
      path.lineTo(b.bottomRight());
      path.lineTo(b.bottomLeft());
      path.closeSubpath();
      break;
    case 2:  // ■
      path.addRect(b);
      break;
    case 3:  // ◆
      path.moveTo(b.center().x(), b.top());
      path.lineTo(b.right(), b.center().y());
      path.lineTo(b.center().x(), b.bottom());
      path.lineTo(b.left(), b.center().y());
      path.closeSubpath();
      break;
    default:
      break;
  }
  return path;
}

}  // namespace

void drawHintMark(QPainter& painter, int index, const QRectF& box, const QColor& color) {
  // A mark added to markPath stays undrawn until kHintMarks is raised to match.
  if (index < 0 || index >= kHintMarks) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // A pen would spread half its width outside the box.
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(markPath(index, box));
  painter.restore();
}

QRectF tileMarkBox(const QRectF& tile, const QRectF& textBox, double border) {
  const double bandLeft = textBox.right(), bandRight = tile.right() - border;
  // The slack is halved to centre the mark across the band, and the same gap is reused below the
  // top border: with textBox ending at 35, tile at 0 to 50 and border 2, the gap is 2 and the mark
  // starts at (37, 4). A band under 9 wide makes it negative.
  const double gap = (bandRight - bandLeft - kHintMarkSize) / 2;
  return QRectF(bandLeft + gap, tile.top() + border + gap, kHintMarkSize, kHintMarkSize);
}

}  // namespace view
