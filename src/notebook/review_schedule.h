#pragma once
// 復習: where each idiom the player has met stands in the review schedule. Leitner boxes: a miss
// sends an idiom back to the first box, due at once; each right answer moves it one box on and
// its next review further off (1, 3, 7 and 16 days). A 「覚えた」 mark keeps it out of reviews
// until real play shows it is not learned after all.

#include <QDate>

inline constexpr int kReviewBoxes = 5;

struct ReviewState {
  int box = 0;           // 1 to kReviewBoxes; 0 while the idiom was never met (not scheduled)
  QDate due;             // the day from which it is due; invalid exactly when box is 0
  bool learned = false;  // the player's 「覚えた」

  bool scheduled() const { return box > 0; }
  friend bool operator==(const ReviewState&, const ReviewState&) = default;
};

enum class ReviewAnswer { Right, Missed };

// The state after one answer on `day`: a miss (× or given up, in real play or practice) back to
// the first box, due that day; a right answer one box on, due later. A clock put back never
// brings a due day nearer; only a miss in real play takes the 「覚えた」 mark away.
ReviewState reviewAfter(ReviewState state, ReviewAnswer answer, bool realPlay, QDate day);

// For a notebook written before the schedule: an idiom ever missed starts in the first box, due
// on the last day it was met; one never missed as many boxes on as it was answered right.
ReviewState reviewFromCounts(int right, int missed, QDate last);

// Whether a review on `today` should deal it.
bool reviewDue(const ReviewState& state, QDate today);
// Days past its due day (0 on the day); negative while not due.
qint64 daysOverdue(const ReviewState& state, QDate today);
