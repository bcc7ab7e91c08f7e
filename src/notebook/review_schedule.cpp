#include "notebook/review_schedule.h"

#include <algorithm>

namespace {

// Days from a right answer to the next review, by the box the answer moves the idiom into.
constexpr int kDaysInBox[kReviewBoxes + 1] = {0, 0, 1, 3, 7, 16};
// The last day the notebook's file can write: a clock far in the future stops there.
const QDate kLastDay(9999, 12, 31);

QDate later(QDate day, int days) {
  return day.daysTo(kLastDay) < days ? kLastDay : day.addDays(days);
}

}  // namespace

ReviewState reviewAfter(ReviewState state, ReviewAnswer answer, bool realPlay, QDate day) {
  if (!day.isValid()) return state;
  if (answer == ReviewAnswer::Missed) {
    state.box = 1;
    state.due = day;
    if (realPlay) state.learned = false;
    return state;
  }
  state.box = std::clamp(state.box + 1, 2, kReviewBoxes);
  const QDate next = later(day, kDaysInBox[state.box]);
  if (!state.due.isValid() || next > state.due) state.due = next;
  return state;
}

ReviewState reviewFromCounts(int right, int missed, QDate last) {
  if (right + missed == 0 || !last.isValid()) return {};
  if (missed > 0) return {1, last, false};
  const int box = std::min(1 + right, kReviewBoxes);
  return {box, later(last, kDaysInBox[box]), false};
}

bool reviewDue(const ReviewState& state, QDate today) {
  return state.scheduled() && !state.learned && daysOverdue(state, today) >= 0;
}

qint64 daysOverdue(const ReviewState& state, QDate today) {
  return state.due.daysTo(today);
}
