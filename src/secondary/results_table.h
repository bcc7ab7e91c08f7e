#pragma once
// The table of achievements per grade that the results role shows.

#include <QStringList>
#include <QVector>

#include "save/records.h"
#include "secondary/local_date_time.h"

inline constexpr int kResultsRows = 5;
inline constexpr int kResultsColumns = 4;

// Row 0 holds the headings, rows 1 to 4 the grades 初級 to 最上級: when the best finished game
// was played (or 未達), its total (or -), and the grade's record. Cells are [row][column].
QVector<QStringList> resultsTable(const TSeiseki& seiseki, const DateTimeSeparators& separators);
