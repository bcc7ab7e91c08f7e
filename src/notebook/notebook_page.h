#pragma once
// The rows of 熟語帳's page: every idiom of the pool with what the notebook holds of it,
// filtered, searched and sorted. Plain data, so that the page is tested and timed without a
// screen; the widget layer only shows `shown()`.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "notebook/notebook.h"

struct PoolIdiom {
  QString idiom;
  QString reading;
  QString meaning;
};

struct NotebookRow {
  PoolIdiom idiom;
  NotebookEntry entry;
  bool met = false;
  // Folded for searching; the reading is also the order of the reading column. Empty until the
  // page first searches or sorts by reading.
  QString foldedIdiom;
  QString foldedReading;
  QString foldedMeaning;  // searched once the meaning may be seen
};

enum class NotebookFilter { Met, Missed, NeverMissed, NotMet };
enum class NotebookColumn { Idiom, Reading, Meaning, Right, Missed, Last };
inline constexpr int kNotebookColumns = 6;

struct NotebookSummary {
  int pool = 0;        // idioms in the pool
  int met = 0;         // of them, on a board at least once (real play or practice)
  int solved = 0;      // ◎ at least once
  int missed = 0;      // × or given up at least once
  int due = 0;         // due for review today
  int reviewable = 0;  // in the review schedule and not marked 「覚えた」
};

// What the rows of the filter add up to (the search aside): the header's figures.
struct NotebookFigures {
  int rows = 0;
  NotebookCounts real;  // the ◎ and × columns summed
  NotebookCounts practice;
};

class NotebookPage {
 public:
  // One row per idiom of `pool` (the built-in ones, then the player's; a repeat is dropped), as
  // the notebook holds it on `today`.
  void setSource(const QVector<PoolIdiom>& pool, const Notebook& notebook, QDate today);

  void setFilter(NotebookFilter filter);
  void setSearch(const QString& text);
  void sortBy(NotebookColumn column, bool ascending);
  // The player opened row `shownIndex`: a meaning kept back in "not yet met" shows from now on.
  void reveal(int shownIndex);

  NotebookFilter filter() const { return filter_; }
  NotebookColumn sortColumn() const { return sortColumn_; }
  bool sortAscending() const { return ascending_; }
  const NotebookSummary& summary() const { return summary_; }
  const NotebookFigures& figures() const { return figures_; }
  QDate today() const { return today_; }

  // Rows passing the filter and the search, in the sorted order: indexes into `rows()`.
  const QVector<int>& shown() const { return shown_; }
  const QVector<NotebookRow>& rows() const { return rows_; }
  const NotebookRow& shownRow(int shownIndex) const { return rows_[shown_[shownIndex]]; }

  // Whether the meaning of a row may be seen: a met idiom, or one the player opened.
  bool meaningVisible(int row) const { return rows_[row].met || revealed_.contains(row); }
  // The text of one cell as the table shows it.
  QString cellText(int shownIndex, NotebookColumn column) const;
  // A row as a screen reader says it: idiom, reading, counts, meaning.
  QString spokenRow(int shownIndex) const;
  // The pane of one row: its counts, its days and where it stands in the review schedule.
  QString detailCounts(int shownIndex) const;
  QString detailDays(int shownIndex) const;
  QString detailReview(int shownIndex) const;
  // The player's 「覚えた」 for a met row; the summary follows.
  void setLearned(int shownIndex, bool learned);

 private:
  bool passesFilter(const NotebookRow& row) const;
  bool passes(int row) const;
  void addUp();
  void refilter();
  void ensureFolded();

  QVector<NotebookRow> rows_;
  QVector<int> sorted_;  // every row, in the sorted order
  QVector<int> shown_;
  QSet<int> revealed_;
  NotebookSummary summary_;
  NotebookFigures figures_;
  QDate today_;
  NotebookFilter filter_ = NotebookFilter::Met;
  NotebookColumn sortColumn_ = NotebookColumn::Last;
  bool ascending_ = false;
  QString query_;  // folded
  bool folded_ = false;
};
