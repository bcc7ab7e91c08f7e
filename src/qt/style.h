#pragma once
// How model fonts and texts become Qt ones (colours: look.h).

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;

#include "ui/controls.h"

namespace view {

// The ring that shows which control has the keyboard focus: a yellow band between two dark
// edges, so it reads on the green window and on the gold button bars alike. Drawn just inside
// `box`, kFocusRingWidth design units wide, times `scale` for a window drawn larger.
inline constexpr qreal kFocusRingWidth = 6;
void drawFocusRing(QPainter& painter, const QRectF& box, qreal radius, qreal scale = 1);
// The ring's yellow, for tests that look for it on screen.
QColor focusRingColor();

// A Japanese family is always named: generic fallbacks may draw Chinese glyph forms.
QFont toFont(const ui::Font& font);

Qt::Alignment toAlignment(ui::TextAlign horizontal, ui::TextAlign vertical);

// Model text uses CR (and CR LF) for line breaks.
QString displayText(const QString& text);

}  // namespace view
