#pragma once
// What must hold of 熟語帳 over a whole run of the random player, whatever it does on the page:
//
// - the notebook's counts only grow: no idiom it held goes, and none of its counts (real play
//   and practice, met, right and missed) ever falls, across restarts too; its first day stays
//   and its last day never goes back;
// - real-play counts change only where real play was under way, practice counts only where
//   practice was;
// - nothing done on the page changes real-play progress: the grade, the stage, the total and the
//   records stand as they were when the page opened (a game just cleared aside, which any mode
//   switch leaves), and a practice started from it is practice: a question it sets is never
//   one of real play;
// - the review schedule moves only with the counts: back to the first box when an idiom is
//   missed, on to a later box (or the last again) with a due day no nearer when it is answered
//   right, and not at all otherwise; 「覚えた」 goes only by the page's box or a miss in real
//   play, and a review never deals an idiom marked 「覚えた」.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>

#include "notebook/notebook.h"
#include "save/records.h"

class QPushButton;
class QWidget;
struct WindowScene;

class NotebookRules {
 public:
  explicit NotebookRules(WindowScene& scene);

  // A box or the secondary window is up: when it shows 熟語帳, notes real play as it stands and
  // watches its practice button.
  void boxOpened(QWidget& box);
  void beforeStep();
  // After each input, nested ones included: the modes the game was in within the step.
  void afterEvent();
  // The player pressed the page's practice button within the step under way.
  bool practiceStarted() const { return practicePressed_; }
  QStringList afterStep(bool restarted);

  int pagesOpened() const { return pagesOpened_; }
  int practicesStarted() const { return practicesStarted_; }
  int learnedMarks() const { return learnedMarks_; }

 private:
  struct Progress {
    int kyu = 0, stage = 0, total = 0;
    std::array<int, 5> high{};
    TSeiseki seiseki;
    bool practice = false, title = false, gameClear = false;
    QString question;
  };
  Progress progress() const;
  QStringList growthFaults(bool realMayChange, bool practiceMayChange);
  QStringList pageFaults() const;
  QString scheduleFault(const QString& idiom, const NotebookEntry& was,
                        const NotebookEntry& is) const;

  WindowScene& scene_;
  QList<QPointer<QWidget>> watched_;  // review buttons and 「覚えた」 boxes already watched
  Notebook seen_;                     // the notebook after the last step, kept across restarts
  bool pageOpened_ = false;
  bool practicePressed_ = false;
  bool realSeen_ = false, practiceSeen_ = false;  // within the step under way
  Progress atPage_;
  int pagesOpened_ = 0;
  int practicesStarted_ = 0;
  int learnedMarks_ = 0;
  bool learnedClicked_ = false;  // within the step under way
};
