#pragma once
// A paragraph of Japanese set in lines at a width, broken between phrases (phraseBreaks).

#include <QStringList>

class QFontMetricsF;

namespace view {

// The lines of `text` (one paragraph, no line breaks) at `width`. Each line takes as many
// phrases as fit, up to the last good break; a fair break is taken instead where it fills the
// line much further. A phrase longer than a whole line breaks inside it (at a fair break if
// there is one). A last line of one character gets company from the line before.
QStringList phraseLines(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace view
