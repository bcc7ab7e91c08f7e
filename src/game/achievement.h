#pragma once
// The achievement of a grade: the best finished total and when it was set.

#include <QDateTime>

#include "save/records.h"

// Records a finished game of `total` moves at grade `kyu` (1..4). Returns true when the
// achievement changed (first finished game, or a smaller total).
bool recordFinishedGame(TSeiseki& seiseki, int kyu, int total, const QDateTime& when);
