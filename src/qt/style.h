#pragma once
// How model fonts, colours and texts become Qt ones.

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/controls.h"

namespace view {

QColor toColor(ui::Argb argb);

// A Japanese family is always named: generic fallbacks may draw Chinese glyph forms.
QFont toFont(const ui::Font& font);

Qt::Alignment toAlignment(ui::TextAlign horizontal, ui::TextAlign vertical);

// Model text uses CR (and CR LF) for line breaks.
QString displayText(const QString& text);

}  // namespace view
