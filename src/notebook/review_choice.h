#pragma once
// Which idioms a 復習 deals: those due today, the most overdue first, then the weakest of the
// rest. Ties go to the idiom met longest ago, then to the pool's order: never to the characters'
// codes, which would deal the same few idioms again and again.

#include <QStringList>

#include "notebook/notebook.h"

struct ReviewChoice {
  QStringList idioms;  // at most the count asked for, in the order to deal them
  int due = 0;         // how many of them were due today
};

// Only idioms of `pool` (in the game's order) that are scheduled and not marked 「覚えた」.
ReviewChoice chooseReview(const Notebook& notebook, const QStringList& pool, QDate today,
                          int count);
