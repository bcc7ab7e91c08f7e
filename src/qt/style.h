#pragma once
// How model fonts, colours and texts become Qt ones.

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/controls.h"

namespace view {

QColor toColor(ui::Argb argb);

// The ring that shows which control has the keyboard focus.
inline const QColor kFocusRingColor{0xFF, 0xD7, 0x40};
inline constexpr qreal kFocusRingWidth = 3;

// A Japanese family is always named: generic fallbacks may draw Chinese glyph forms.
QFont toFont(const ui::Font& font);

Qt::Alignment toAlignment(ui::TextAlign horizontal, ui::TextAlign vertical);

// Model text uses CR (and CR LF) for line breaks.
QString displayText(const QString& text);

}  // namespace view
