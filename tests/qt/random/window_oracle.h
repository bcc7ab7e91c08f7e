#pragma once
// What must hold of the real main window after every input of the random player, written apart
// from the game: it reads the model's fields and the widgets, and decides from the inputs alone
// whether the player asked for what happened.
//
// - the model's invariants (tests/robustness/invariants);
// - the focus is never on a hidden or disabled widget;
// - a question is given up only by pressing 正解例: its click, its shortcut, or Space or Enter
//   while the player had put the focus on it;
// - the grade, the stage and the total go back only by a pick in the open grade list, or by a
//   new game after a clear;
// - the mode changes only by a mode button, the question on the board is replaced only by an
//   input that sets one, and Enter drops the waiting tile only once a tile has slid;
// - a question being solved shows no row marks;
// - a result picture, once shown, stays until the pointer moves onto it, its countdown ends or
//   the board it was about is left.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>

#include "act.h"
#include "robustness/invariants.h"
#include "ui/controls.h"

struct WindowScene;

class WindowOracle : public QObject {
 public:
  // `acts` are the inputs of the step under way, kept by the player.
  WindowOracle(WindowScene& scene, const QList<Act>& acts);

  // What the oracle saw, for the figures of a run.
  struct Seen {
    int pictures = 0;    // result pictures shown
    int gameClears = 0;  // game-clear pictures among them
  };
  const Seen& seen() const { return seen_; }

  // After the window was made (again): watches its result picture.
  void attach();
  // The player put the main window's focus where it is now.
  bool focusChosen() const;
  bool gradesOpen() const;

  void beforeStep();
  // Before each input is delivered.
  void beforeEvent(const Act& act);
  // After each input, including those delivered inside pumps and boxes.
  QStringList afterEvent(const Act& act);
  // After the player's own input and everything delivered inside it.
  QStringList afterStep(const QList<Act>& acts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the oracle remembers of the game between inputs.
  struct Game {
    int kyu = 0, stage = 0, total = 0;
    bool renshu = false, gameClear = false, title = false, giveUp = false, replay = false;
    bool solving = false;  // a question on the board, the waiting tile up
    QString question;      // the idioms and the starting arrangement
    std::array<int, 16> cells{};
    std::array<int, 16> start{};  // the starting arrangement
  };
  Game read() const;
  void follow(const Act& act);
  void pictureHidden();
  bool pressedKaito(const QList<Act>& acts) const;
  bool pickedGrade(const QList<Act>& acts) const;
  bool actedOnMode(const QList<Act>& acts) const;
  bool setsQuestion(const QList<Act>& acts) const;
  QWidget* widget(const ui::Control& control) const;
  QStringList focusFaults() const;
  QStringList markFaults() const;

  WindowScene& scene_;
  PlayContext context_;
  Game before_;
  Game last_;                // after the last input, nested ones included
  bool slid_ = false;        // a tile of the question on the board has slid
  QPointer<QWidget> focus_;  // the main window's focus widget after the last input
  bool focusChosen_ = false;
  const QList<Act>& acts_;
  // The result picture on screen: its image, the ticks since, and the game it was about.
  QPointer<QWidget> picture_;
  QString pictureImage_;
  int pictureTicks_ = 0;
  Game pictureGame_;
  QRect pictureRect_;
  QPoint pointer_;           // where the player's pointer is
  QPoint pointerAtPicture_;  // where it was when the result picture was shown
  Seen seen_;
  QStringList pending_;  // faults seen inside an input, reported after it
};
