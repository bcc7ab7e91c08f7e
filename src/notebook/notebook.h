#pragma once
// 熟語帳: what the player has met of each idiom, keyed by its four characters. Real play and
// practice are counted apart, so that a drill never inflates the real-play figures.

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <array>

#include "notebook/review_schedule.h"

struct NotebookCounts {
  int played = 0;  // times the idiom was on a board that was judged or given up
  int right = 0;   // its row judged ◎
  int missed = 0;  // no row spelled it (×), or the question was given up

  friend bool operator==(const NotebookCounts&, const NotebookCounts&) = default;
};

struct NotebookEntry {
  NotebookCounts real;
  NotebookCounts practice;
  QDate first;  // the first and the last day it was on a board, real play or practice
  QDate last;
  ReviewState review;
  QTime lastTime;  // of the last day; invalid when the file did not say (written before it did)

  int missedAll() const { return real.missed + practice.missed; }
  int rightAll() const { return real.right + practice.right; }
  friend bool operator==(const NotebookEntry&, const NotebookEntry&) = default;
};

using Notebook = QHash<QString, NotebookEntry>;

// An idiom the notebook can key and keep: four characters (UTF-16 code units, as the game counts
// them), none of them a blank, a control character or half of a surrogate pair, and not starting
// with '#', which opens a comment line in the file. Others are not recorded.
bool isStorableIdiom(const QString& idiom);

enum class RowOutcome { Right, Missed };
enum class PlayKind { Real, Practice };

// One idiom's row at the end of a question: judged, or given up (which counts as missed), on
// `day` at `time`. It moves the idiom in the review schedule too.
void recordOutcome(Notebook& notebook, const QString& idiom, RowOutcome outcome, PlayKind kind,
                   QDate day, QTime time = {});

// The four idioms of a finished question. `rowRight[k]` says whether some row spelled idiom k;
// a give-up passes all false. An idiom that appears twice in a question is counted once.
void recordQuestion(Notebook& notebook, const std::array<QString, 4>& idioms,
                    const std::array<bool, 4>& rowRight, PlayKind kind, QDate day, QTime time = {});

// The player's 「覚えた」 for a met idiom; an idiom never met stays unscheduled.
void markLearned(Notebook& notebook, const QString& idiom, bool learned);
