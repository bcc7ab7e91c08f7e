/*
 * Books the result of a question into the notebook. recordQuestion reduces the four rows to one
 * outcome per distinct idiom, and recordOutcome adds it to the real or practice counts, moves the
 * review schedule on and widens the first and last days. markLearned changes only the learned mark
 * of an entry that is already scheduled.
 */
#include "notebook/notebook.h"

namespace {
// Far below int's limit, so that a count read back from the file can never overflow.
constexpr int kCountCeiling = 1'000'000'000;

void bump(int& count) {
  if (count < kCountCeiling) ++count;
}
}  // namespace

bool isStorableIdiom(const QString& idiom) {
  // The size test comes first, so front() is not called on an empty string.
  if (idiom.size() != 4 || idiom.front() == QLatin1Char('#')) return false;
  for (const QChar c : idiom)
    if (c.isSpace() || c.category() == QChar::Other_Control || c.isSurrogate() ||
        c == QChar::ReplacementCharacter)
      return false;
  return true;
}

void recordOutcome(Notebook& notebook, const QString& idiom, RowOutcome outcome, PlayKind kind,
                   QDate day, QTime time) {
  if (!isStorableIdiom(idiom)) return;
  // Creates an empty entry when the idiom is met for the first time.
  NotebookEntry& e = notebook[idiom];
  NotebookCounts& c = kind == PlayKind::Real ? e.real : e.practice;
  bump(c.played);
  bump(outcome == RowOutcome::Right ? c.right : c.missed);
  // Without a valid day the counts above still stand, but the schedule and the dates are left
  // alone.
  if (!day.isValid()) return;
  e.review = reviewAfter(e.review,
                         outcome == RowOutcome::Right ? ReviewAnswer::Right : ReviewAnswer::Missed,
                         kind == PlayKind::Real, day);
  if (!e.first.isValid() || day < e.first) e.first = day;
  // Whole seconds, as the file keeps them.
  if (time.isValid()) time = QTime(time.hour(), time.minute(), time.second());
  // Results may arrive out of order: an older day leaves `last` as it is, and on the same day only
  // a later time replaces lastTime.
  if (!e.last.isValid() || day > e.last || (day == e.last && time > e.lastTime)) {
    e.last = day;
    e.lastTime = time;
  }
}

void markLearned(Notebook& notebook, const QString& idiom, bool learned) {
  // find() is used because operator[] would add an entry for an idiom never met.
  const auto it = notebook.find(idiom);
  if (it != notebook.end() && it->review.scheduled()) it->review.learned = learned;
}

void recordQuestion(Notebook& notebook, const std::array<QString, 4>& idioms,
                    const std::array<bool, 4>& rowRight, PlayKind kind, QDate day, QTime time) {
  for (int k = 0; k < 4; ++k) {
    bool seen = false;
    for (int j = 0; j < k; ++j) seen = seen || idioms[j] == idioms[k];
    if (seen) continue;
    bool right = rowRight[k];
    // Equal idioms share one result, right if any of their places is. With A, B, A, C and only the
    // third place right, A is recorded as right at k = 0 and skipped at k = 2.
    for (int j = k + 1; j < 4; ++j) right = right || (idioms[j] == idioms[k] && rowRight[j]);
    recordOutcome(notebook, idioms[k], right ? RowOutcome::Right : RowOutcome::Missed, kind, day,
                  time);
  }
}
