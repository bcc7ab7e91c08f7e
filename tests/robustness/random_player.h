#pragma once
// A player that makes random moves: every event the window can take, each only when its control
// is enabled (as on the screen), with ticks and clicks also delivered inside message boxes, pumps
// and the secondary window. After every event it checks the rules of invariants.h, the move
// counts, the saved files, and — after closing and starting again — that nothing was lost.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include "app/form1.h"
#include "robustness/invariants.h"
#include "save/saved_game.h"
#include "support/fixtures.h"

class RandomPlayer {
 public:
  explicit RandomPlayer(quint32 seed);
  ~RandomPlayer();

  // Plays `events` events (a restart counts as one). Returns the first fault, with the seed, the
  // event number and the events that led there; empty when every rule held throughout.
  QString play(int events);

  struct Stats {
    int events = 0;
    int nested = 0;
    int slides = 0;
    int judged = 0;
    int stagesCleared = 0;
    int gameClears = 0;
    int restarts = 0;
    int resumed = 0;
    int practiceQuestions = 0;
    int replays = 0;
    int editorSaves = 0;
    int foldersBroken = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  enum class Where { Top, Pump, MessageBox };

  TForm1& form() { return *form_; }
  int roll(int n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }
  bool chance(int percent) { return roll(100) < percent; }

  void startForm();
  void installHooks();
  void step();
  bool randomEvent(Where where);
  bool event(int kind, Where where);
  void note(const QString& what);
  [[noreturn]] void fail(const QStringList& faults);
  void checkAll();
  void checkNested();
  void checkSavedFiles();

  // events
  void tick();
  void click(int tag);
  bool clickBesideGap();
  bool solve();
  bool campaign();
  bool press(ui::Button& button, void (TForm1::*handler)(), const char* name);
  void pressShutudai();
  void pressHint();
  bool changeGrade();
  bool switchMode();
  bool countBoxClick();
  bool countBoxEnter();
  bool restart();
  bool toggleBrokenFolder();
  void inModal(TForm2& window);
  void editIdioms(TForm2& window);

  QRandomGenerator rng_;
  quint32 seed_;
  GameFolders folders_;
  FakeHost host_;
  std::unique_ptr<TForm1> form_;
  PlayContext context_;
  int depth_ = 0;
  bool creating_ = false;       // FormCreate runs
  bool readFailed_ = false;     // this session started without its saved files, or older ones
  bool saveFailed_ = false;     // a save of this session failed
  bool brokenFolder_ = false;   // a file stands where the per-user folder should be
  bool lastAnswerYes_ = false;  // the answer given to the last confirmation
  std::function<void()> whenRestored_;  // the check of a game just restored
  int ledger_ = 0;                      // what TotalCount must be, from the counted moves
  int totalBeforePractice_ = 0;         // the real-mode total saved at the switch to practice
  std::array<int, 5> bestHighScore_{};
  std::array<qint32, 4> bestTesu_{};
  std::map<QString, QByteArray> filesAtStart_;  // the saved files when the window was made
  std::deque<std::function<void()>> planned_;
  QStringList log_;
  Stats stats_;
};
