#pragma once
// How a side text beside the board falls into lines: the meaning of an idiom, or its answer
// caption (reading, a blank and the idiom, then the meaning on a line of its own).

#include <QStringList>

class QFontMetricsF;

namespace view {

// The lines of `text` (line breaks as "\n") at `width`, at most `maxLines` of them. Words set
// apart by blanks (the reading and the idiom of a caption) never break inside: a line that
// cannot hold both breaks between them. Text without blanks (a meaning) breaks between phrases
// (phraseLines). What does not fit in `maxLines` ends in "…".
QStringList sideTextLines(const QString& text, const QFontMetricsF& metrics, qreal width,
                          int maxLines);

}  // namespace view
