/*
 * Converts between QDateTime and a day count in a double, both ways from the same day zero. Input
 * that stands for no date-time becomes 0 in one direction and an invalid QDateTime in the other.
 */
#include "save/date_time.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

constexpr double kMsecsPerDay = 86400000.0;

QDate dayZero() {
  return QDate(1899, 12, 30);
}

}  // namespace

bool isDayCountInRange(double days) {
  return std::isfinite(days) && days >= 0.0 && days <= kLastDayCount;
}

double toDayCount(const QDateTime& local) {
  if (!local.isValid()) return 0.0;
  const QDateTime wallClock = local.toLocalTime();
  const auto days = static_cast<double>(dayZero().daysTo(wallClock.date()));
  return days + wallClock.time().msecsSinceStartOfDay() / kMsecsPerDay;
}

QDateTime fromDayCount(double days) {
  if (!isDayCountInRange(days)) return {};
  double whole = std::floor(days);
  // For 1.75 the fraction 0.75 gives 64800000 ms, which is 18:00 on 1899-12-31.
  auto msecs = static_cast<qint64>(std::llround((days - whole) * kMsecsPerDay));
  if (msecs >= static_cast<qint64>(kMsecsPerDay)) {  // rounds up to the next midnight
    whole += 1.0;
    msecs = 0;
  }
  const QDate date = dayZero().addDays(static_cast<qint64>(whole));
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
  return QDateTime(date, time, Qt::LocalTime);
}
