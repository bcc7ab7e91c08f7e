/*
 * Joins the idiom pool with the notebook and keeps two index lists over the resulting rows:
 * sorted_ orders all of them, and shown_ is the part of it that passes the filter and the search.
 * setSource rebuilds the rows and ends in sortBy; sortBy, setFilter and setSearch each end in
 * refilter, which refills shown_. The text methods and setLearned take a position in shown_, so a
 * position kept across one of these calls may mean another row.
 */
#include "notebook/notebook_page.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <tuple>

#include "notebook/kana_fold.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_texts.h"

namespace {

// Ties keep the pool's order, so that a sort is the same every time.
bool lessBy(const NotebookRow& a, const NotebookRow& b, NotebookColumn column) {
  switch (column) {
    case NotebookColumn::Idiom:
      return a.idiom.idiom < b.idiom.idiom;
    case NotebookColumn::Reading:
      return a.foldedReading < b.foldedReading;
    case NotebookColumn::Meaning:
      return a.idiom.meaning < b.idiom.meaning;
    case NotebookColumn::Right:
      return a.entry.real.right < b.entry.real.right;
    case NotebookColumn::Missed:
      return a.entry.real.missed < b.entry.real.missed;
    case NotebookColumn::Last:
      // A null date compares below every valid one, so rows without a last day come last in the
      // default descending order.
      return std::tie(a.entry.last, a.entry.lastTime) < std::tie(b.entry.last, b.entry.lastTime);
  }
  return false;
}

}  // namespace

void NotebookPage::setSource(const QVector<PoolIdiom>& pool, const Notebook& notebook,
                             QDate today) {
  today_ = today;
  rows_.clear();
  rows_.reserve(pool.size());
  revealed_.clear();
  summary_ = {};
  QSet<QString> seen;
  seen.reserve(pool.size());
  for (const PoolIdiom& p : pool) {
    if (seen.contains(p.idiom)) continue;
    seen.insert(p.idiom);
    // value() gives a default entry for an idiom the notebook lacks; notebook idioms outside the
    // pool get no row.
    NotebookRow row{p, notebook.value(p.idiom), false, {}, {}, {}};
    row.met = row.entry.real.played + row.entry.practice.played > 0;
    summary_.met += row.met;
    summary_.solved += row.entry.rightAll() > 0;
    summary_.missed += row.entry.missedAll() > 0;
    summary_.due += reviewDue(row.entry.review, today);
    summary_.reviewable += row.entry.review.scheduled() && !row.entry.review.learned;
    rows_.push_back(std::move(row));
  }
  summary_.pool = static_cast<int>(rows_.size());
  // The new rows have no folded texts yet. Cleared before sortBy, which folds them at once when
  // the order is by reading.
  folded_ = false;
  addUp();
  sortBy(sortColumn_, ascending_);
}

// Folded when a search or the reading's order first needs it, not before the page's first frame.
void NotebookPage::ensureFolded() {
  if (folded_) return;
  folded_ = true;
  for (NotebookRow& row : rows_) {
    row.foldedIdiom = foldForSearch(row.idiom.idiom);
    row.foldedReading = foldForSearch(row.idiom.reading);
    row.foldedMeaning = foldForSearch(row.idiom.meaning);
  }
}

void NotebookPage::setFilter(NotebookFilter filter) {
  filter_ = filter;
  addUp();
  refilter();
}

void NotebookPage::addUp() {
  figures_ = {};
  for (const NotebookRow& r : rows_) {
    if (!passesFilter(r)) continue;
    ++figures_.rows;
    figures_.real.right += r.entry.real.right;
    figures_.real.missed += r.entry.real.missed;
    figures_.practice.right += r.entry.practice.right;
    figures_.practice.missed += r.entry.practice.missed;
  }
}

void NotebookPage::setSearch(const QString& text) {
  // Folded the same way as the row texts, so that contains compares like with like. Blank text
  // gives an empty query, which every row of the filter passes.
  query_ = foldForSearch(text.trimmed());
  if (!query_.isEmpty()) ensureFolded();
  refilter();
}

void NotebookPage::sortBy(NotebookColumn column, bool ascending) {
  sortColumn_ = column;
  ascending_ = ascending;
  if (column == NotebookColumn::Reading) ensureFolded();
  sorted_.resize(rows_.size());
  std::iota(sorted_.begin(), sorted_.end(), 0);
  // Descending swaps the arguments instead of negating the result, which would call equal rows
  // less than each other. With the pool order from iota, tied rows 2 and 5 stay in that order both
  // ways.
  std::stable_sort(sorted_.begin(), sorted_.end(), [this, column, ascending](int a, int b) {
    return ascending ? lessBy(rows_[a], rows_[b], column) : lessBy(rows_[b], rows_[a], column);
  });
  refilter();
}

void NotebookPage::reveal(int shownIndex) {
  if (shownIndex < 0 || shownIndex >= shown_.size()) return;
  // The row index, not the position, so the meaning stays visible after sorting or filtering. The
  // row is already in shown_, so no refilter is needed.
  revealed_.insert(shown_[shownIndex]);
}

bool NotebookPage::passesFilter(const NotebookRow& r) const {
  switch (filter_) {
    case NotebookFilter::Met:
      return r.met;
    case NotebookFilter::Missed:
      return r.entry.missedAll() > 0;
    case NotebookFilter::NeverMissed:
      // Tests met too, as an idiom never played can also have no misses.
      return r.met && r.entry.missedAll() == 0;
    case NotebookFilter::NotMet:
      return !r.met;
  }
  return false;
}

bool NotebookPage::passes(int row) const {
  const NotebookRow& r = rows_[row];
  if (!passesFilter(r)) return false;
  if (query_.isEmpty() || r.foldedIdiom.contains(query_) || r.foldedReading.contains(query_))
    return true;
  // A meaning kept back is not searched either: a match would give it away.
  return meaningVisible(row) && r.foldedMeaning.contains(query_);
}

void NotebookPage::refilter() {
  shown_.clear();
  for (int row : sorted_)
    if (passes(row)) shown_.push_back(row);
}

QString NotebookPage::cellText(int shownIndex, NotebookColumn column) const {
  // shownIndex must be within shown_: unlike reveal and setLearned, the text methods do not check
  // it.
  const int row = shown_[shownIndex];
  const NotebookRow& r = rows_[row];
  switch (column) {
    case NotebookColumn::Idiom:
      return r.idiom.idiom;
    case NotebookColumn::Reading:
      return r.idiom.reading;
    case NotebookColumn::Meaning:
      return meaningVisible(row) ? r.idiom.meaning : notebook_texts::kMeaningKept;
    case NotebookColumn::Right:
      return QString::number(r.entry.real.right);
    case NotebookColumn::Missed:
      return QString::number(r.entry.real.missed);
    case NotebookColumn::Last:
      return notebookDayText(r.entry.last);
  }
  return {};
}

QString NotebookPage::spokenRow(int shownIndex) const {
  const NotebookRow& r = shownRow(shownIndex);
  const NotebookCounts& p = r.entry.practice;
  QString extra =
      p.played > 0 ? notebook_texts::kSpokenPractice.arg(p.right).arg(p.missed) : QString();
  if (!r.met) extra += notebook_texts::kSpokenNotMet;
  // Each arg call fills the lowest numbers still open: the pair takes %1 and %2, the counts %3 and
  // %4, the last pair %5 and %6. Going through cellText keeps a hidden meaning from being read
  // out.
  return notebook_texts::kSpokenRow.arg(r.idiom.idiom, r.idiom.reading)
      .arg(r.entry.real.right)
      .arg(r.entry.real.missed)
      .arg(extra, cellText(shownIndex, NotebookColumn::Meaning));
}

QString NotebookPage::detailCounts(int shownIndex) const {
  const NotebookEntry& e = shownRow(shownIndex).entry;
  QStringList n;
  for (const NotebookCounts* c : {&e.real, &e.practice})
    n << QString::number(c->played) << QString::number(c->right) << QString::number(c->missed);
  return notebook_texts::kDetailCounts.arg(n[0], n[1], n[2], n[3], n[4], n[5]);
}

QString NotebookPage::detailDays(int shownIndex) const {
  const NotebookRow& r = shownRow(shownIndex);
  if (!r.met || !r.entry.last.isValid()) return notebook_texts::kDetailNotMet;
  QString last = notebookDayText(r.entry.last);
  if (r.entry.lastTime.isValid()) last += QLatin1Char(' ') + notebookTimeText(r.entry.lastTime);
  return notebook_texts::kDetailDays.arg(notebookDayText(r.entry.first), last);
}

QString NotebookPage::detailReview(int shownIndex) const {
  const ReviewState& review = shownRow(shownIndex).entry.review;
  if (!review.scheduled()) return notebook_texts::kDetailNotScheduled;
  if (review.learned) return notebook_texts::kDetailLearned;
  if (reviewDue(review, today_))
    return notebook_texts::kDetailDueToday.arg(review.box).arg(kReviewBoxes);
  return notebook_texts::kDetailReview.arg(review.box)
      .arg(kReviewBoxes)
      .arg(notebookDayText(review.due));
}

void NotebookPage::setLearned(int shownIndex, bool learned) {
  if (shownIndex < 0 || shownIndex >= shown_.size()) return;
  // Changes the page's own copy of the entry; the notebook given to setSource stays as it was.
  ReviewState& review = rows_[shown_[shownIndex]].entry.review;
  // A repeated call stops here, so reviewable is not counted twice.
  if (!review.scheduled() || review.learned == learned) return;
  // Taken before learned changes, so that the difference below moves due by -1, 0 or 1. No filter
  // or column looks at learned, so shown_ stays valid.
  const bool wasDue = reviewDue(review, today_);
  review.learned = learned;
  summary_.reviewable += learned ? -1 : 1;
  summary_.due += int(reviewDue(review, today_)) - int(wasDue);
}
