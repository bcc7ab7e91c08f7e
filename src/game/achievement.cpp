/*
 * Keeps the smallest finished total of a grade with its date; Tesu 0 means no finished game yet,
 * and an equal total leaves the older date.
 */
#include "game/achievement.h"

#include "save/date_time.h"

bool recordFinishedGame(TSeiseki& seiseki, int kyu, int total, const QDateTime& when) {
  const int g = kyu - 1;
  if (seiseki.Tesu[g] != 0 && total >= seiseki.Tesu[g]) return false;
  seiseki.Tesu[g] = total;
  seiseki.Kaiden[g] = toDayCount(when);
  return true;
}
