#pragma once
// The marks that tell the four idioms of a hint apart without their colours: ● ▲ ■ ◆ for the
// first to the fourth meaning, on each tile of the idiom and before its meaning beside the board.
// Filled shapes rather than numbers: their outlines stay apart when blurred or seen small, and
// they carry the idiom's colour in more pixels than a thin digit would.

#include <QColor>
#include <QRectF>

class QPainter;

namespace view {

inline constexpr int kHintMarks = 4;

// The side of a mark in designed units: legible at the designed size, it grows with the window.
inline constexpr double kHintMarkSize = 9;

// Draws mark `index` (0..3) filling `box` (a square) in `color`; nothing for any other index.
void drawHintMark(QPainter& painter, int index, const QRectF& box, const QColor& color);

// Where a tile's mark stands, in the tile's designed units: in the band between the character's
// box and the tile's right-hand border, at the top, so that it never covers the character.
QRectF tileMarkBox(const QRectF& tile, const QRectF& textBox, double border);

}  // namespace view
