/*
 * Writes a date-time with fixed field order and widths, borrowing only the separators from a
 * locale. separatorsOf picks them out of the locale's short formats, and formatDateTime puts them
 * between zero-padded numbers.
 */
#include "secondary/local_date_time.h"

namespace {

// The first character of `format` that is neither a field letter, a blank nor quoted text.
QString firstSeparator(const QString& format, const QString& fallback) {
  // Quoted literals are skipped: "dd.MM.yy" gives ".", while "HH'h'mm" has no separator outside
  // its quotes and gives the fallback.
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') {
      quoted = !quoted;
    } else if (!quoted && !c.isLetter() && !c.isSpace()) {
      return QString(c);
    }
  }
  return fallback;
}

QString padded(int value, int digits) {
  // Pads only; a number already longer than `digits` is kept whole.
  return QString::number(value).rightJustified(digits, u'0');
}

}  // namespace

DateTimeSeparators separatorsOf(const QLocale& locale) {
  const DateTimeSeparators fallback;
  return {firstSeparator(locale.dateFormat(QLocale::ShortFormat), fallback.date),
          firstSeparator(locale.timeFormat(QLocale::ShortFormat), fallback.time)};
}

QString formatDateTime(const QDateTime& when, const DateTimeSeparators& separators) {
  const QDate d = when.date();
  const QTime t = when.time();
  return padded(d.year(), 4) + separators.date + padded(d.month(), 2) + separators.date +
         padded(d.day(), 2) + u' ' + padded(t.hour(), 2) + separators.time + padded(t.minute(), 2) +
         separators.time + padded(t.second(), 2);
}
