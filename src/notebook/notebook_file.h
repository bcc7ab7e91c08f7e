#pragma once
// The notebook's file, jukugocho.txt in the per-user folder: UTF-8 lines a person can read.
//
//   kuminarabe jukugocho 2
//   # idiom, real play: played ◎ ×, practice: played ◎ ×, first day, last day,
//   #   review: box, due day, learned, time of the last day
//   一石二鳥<TAB>3<TAB>2<TAB>1<TAB>0<TAB>0<TAB>0<TAB>2026-12-01<TAB>2026-12-17<TAB>2<TAB>2026-12-18<TAB>0<TAB>21:04:09
//
// The first line names the format and its version. Blank lines and lines starting with '#' are
// comments. Every other line is one idiom with at least thirteen tab-separated fields (nine in
// version 1, whose idioms are scheduled from their counts); a later version adds fields at the
// end of a line, which this one reads past.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "notebook/notebook.h"

inline const QString kNotebookFileName = QStringLiteral("jukugocho.txt");

// The file's bytes: entries in the order of their idioms, so equal notebooks give equal files.
// A day as the file writes it and the page shows it (2026-12-18); empty for no day.
QString notebookDayText(QDate day);
// A time of day as the file writes it (21:04:09); empty for none.
QString notebookTimeText(QTime time);

QByteArray notebookBytes(const Notebook& notebook);

// std::nullopt for anything that is not a whole, consistent notebook of a version this game
// reads: a foreign first line, bad UTF-8, a short line, an idiom it could not have written, a
// count that is not a plain number or does not add up, a bad date, an idiom listed twice.
std::optional<Notebook> parseNotebook(QByteArrayView bytes);
