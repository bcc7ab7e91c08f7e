#pragma once

#include <QDateTime>

// Date-times in the saved files: days since 1899-12-30 00:00 local time in a double, the time of
// day as the fraction (18:00 on the first day is 0.75).

inline constexpr double kLastDayCount = 2958465.0;  // 9999-12-31 00:00

// Finite, from 0 to kLastDayCount: the day counts that stand for a date-time.
bool isDayCountInRange(double days);

// The local wall-clock date and time of `local` (converted to local time first); an invalid
// date-time gives 0, the value the game stores for "never".
double toDayCount(const QDateTime& local);

// Invalid QDateTime for a day count out of range (see isDayCountInRange). Time of day to the
// millisecond.
QDateTime fromDayCount(double days);
