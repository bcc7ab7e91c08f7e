#pragma once

#include <QStringList>
#include <QStringView>

// Lines end at CR LF, at a lone CR or at a lone LF. A break after the last line does not start
// another line, an empty line counts, and lines are taken exactly as they stand (no trimming).
// An empty text has no lines.
QStringList splitLines(QStringView text);

// The lines as one text, each followed by CR LF (the line end every file of the game is written
// with).
QString joinWithCrLf(const QStringList& lines);
