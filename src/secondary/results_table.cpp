/*
 * Builds the results table as plain text, a heading row followed by one row per grade, with dashes
 * or 未達 where there is nothing to tell.
 */
#include "secondary/results_table.h"

#include "game/schedule.h"
#include "save/date_time.h"
#include "secondary/form2_texts.h"

namespace {

QStringList gradeRow(const TSeiseki& seiseki, int index, const DateTimeSeparators& separators) {
  const QString record = movesText(seiseki.HighScore[index]);
  // A total of zero or less counts as not finished; the record is still shown, as it is kept
  // separately.
  if (seiseki.Tesu[index] <= 0)
    return {gradeNames()[index], form2_texts::kMitatsu, form2_texts::kNoValue, record};
  const QDateTime when = fromDayCount(seiseki.Kaiden[index]);
  // An unusable date becomes a dash without hiding the total beside it.
  const QString date = when.isValid() ? formatDateTime(when, separators) : form2_texts::kNoValue;
  return {gradeNames()[index], date, movesText(seiseki.Tesu[index]), record};
}

}  // namespace

QVector<QStringList> resultsTable(const TSeiseki& seiseki, const DateTimeSeparators& separators) {
  QVector<QStringList> rows;
  rows << QStringList{QString(), form2_texts::kKaiden, form2_texts::kSotesu, form2_texts::kSaitan};
  for (int g = 0; g < kGrades; ++g) rows << gradeRow(seiseki, g, separators);
  return rows;
}
