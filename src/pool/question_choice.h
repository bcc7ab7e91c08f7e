#pragma once
// Which idioms make the next question: random while less than two thirds of the combined
// pool has been used, then in file order (built-in before added), and a new round when fewer
// than four unused idioms remain.

#include <QVector>
#include <functional>

struct UsedFlags {
  QVector<bool>& builtin;  // one flag per built-in idiom
  int& builtinCount;
  QVector<bool>& added;  // one flag per added idiom
  int& addedCount;

  int total() const { return static_cast<int>(builtin.size() + added.size()); }
  int used() const { return builtinCount + addedCount; }
  bool isUsed(int position) const;
  void markUsed(int position);
  void clear();
};

// 2N/3 rounded to the nearest integer (never halfway).
int randomPhaseLimit(int total);

// Clears every flag when fewer than four unused idioms are left.
void startNewRoundIfNeeded(UsedFlags& flags);

// Picks one unused pool position, marks it used and returns it. `random(n)` is uniform on 0..n-1.
int pickPosition(UsedFlags& flags, const std::function<int(int)>& random);
