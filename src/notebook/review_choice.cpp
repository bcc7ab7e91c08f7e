#include "notebook/review_choice.h"

#include <QVector>
#include <algorithm>
#include <tuple>

namespace {

struct Candidate {
  const QString* idiom;
  const NotebookEntry* entry;
  int position;  // in the pool
  bool due;
};

// The idiom to deal first. A due idiom comes before any other, the longest overdue first; then
// the lower box, the nearer due day, the one met longest ago (so that what was just answered
// waits), the more often missed, and the pool's order.
bool dealtBefore(const Candidate& a, const Candidate& b, QDate today) {
  const ReviewState& x = a.entry->review;
  const ReviewState& y = b.entry->review;
  if (a.due != b.due) return a.due;
  if (a.due && x.due != y.due) return daysOverdue(x, today) > daysOverdue(y, today);
  const auto key = [](const Candidate& c) {
    const ReviewState& r = c.entry->review;
    return std::make_tuple(r.box, r.due, c.entry->last, c.entry->lastTime, -c.entry->missedAll(),
                           c.position);
  };
  return key(a) < key(b);
}

}  // namespace

ReviewChoice chooseReview(const Notebook& notebook, const QStringList& pool, QDate today,
                          int count) {
  QVector<Candidate> candidates;
  for (int i = 0; i < pool.size(); ++i) {
    const auto it = notebook.constFind(pool[i]);
    if (it == notebook.cend() || !it->review.scheduled() || it->review.learned) continue;
    candidates.push_back({&pool[i], &*it, i, reviewDue(it->review, today)});
  }
  const qsizetype n = std::clamp<qsizetype>(count, 0, candidates.size());
  std::partial_sort(
      candidates.begin(), candidates.begin() + n, candidates.end(),
      [today](const Candidate& a, const Candidate& b) { return dealtBefore(a, b, today); });
  ReviewChoice choice;
  for (qsizetype i = 0; i < n; ++i) {
    choice.idioms << *candidates[i].idiom;
    choice.due += candidates[i].due;
  }
  return choice;
}
