#pragma once
// Date-times as the player's regional settings write them.

#include <QDateTime>
#include <QLocale>
#include <QString>

struct DateTimeSeparators {
  QString date = QStringLiteral("/");
  QString time = QStringLiteral(":");
};

// The separators the locale's short date and time formats use; '/' and ':' where a format has
// none.
DateTimeSeparators separatorsOf(const QLocale& locale);

// "yyyy/mm/dd hh:nn:ss": four-digit year, two-digit month, day, hour of the 24-hour clock,
// minute and second, with `separators` in place of '/' and ':'.
QString formatDateTime(const QDateTime& when, const DateTimeSeparators& separators);
