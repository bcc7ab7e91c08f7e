#pragma once
// What must hold of the real main window after every input of the random player, written apart
// from the game: it reads the model's fields and the widgets, and decides from the inputs alone
// whether the player asked for what happened.
//
// - the model's invariants (tests/robustness/invariants);
// - the focus is never on a hidden or disabled widget, and where it goes unasked is where the
//   focus table sends it: the board once a question goes live, the count box once practice asks
//   for a count, the window (holding it) for a control that greyed out, and for one that hid the
//   board while a question is live or else the control the player just used;
// - a question is given up only by pressing 正解例: its click, its shortcut as it reached the
//   game, or Space or Enter while the player had put the focus on it;
// - the grade, the stage and the total go back only by a pick in the open grade list, or by a
//   new game after a clear;
// - the mode changes only by a mode button, the question on the board is replaced only by an
//   input that sets one, and Enter drops the waiting tile only once a tile has slid (a restored
//   question has slid exactly when it had before it was left; やり直し is no slide);
// - the move count and the total change only by the slides and drops the player made and by a
//   hint's one charge; a question taken up again brings back the counts it was left with;
// - the tiles of a question being solved are coloured by idiom exactly when the player took a
//   hint on it;
// - a question being solved shows no row marks;
// - a finished board (judged, given up, or between games) hands the keys it had to ［出題］;
//   a press it refuses changes no count;
// - behind the title no key moves or drops a tile, and 熟語帳 records nothing;
// - a result picture, once shown, stays until the pointer moves onto it, a click on it or
//   Escape puts it away, its countdown ends or the board it was about is left;
// - after any change of size the layout rules hold (random/layout_rules.h), and a zoom key, F11
//   and Escape do what they ask and leave the game untouched; a box or the secondary window
//   comes up at the main window's factor inside the work area, and a zoom key there steps the
//   secondary window itself;
// - a click aimed inside the scaled place of a tile (its centre, or anywhere on it) reaches
//   that tile;
// - 熟語帳's rules (random/notebook_rules.h); a practice started from its page is a mode switch
//   and sets a question.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>

#include "act.h"
#include "notebook_rules.h"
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

  // A box or the secondary window is up: it is drawn at the main window's factor, inside the
  // screen's work area (box_rules.h).
  void boxOpened(QWidget& box);
  const NotebookRules& notebook() const { return notebook_; }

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
    int moves = 0;
    QString question;  // the idioms and the starting arrangement
    std::array<int, 16> cells{};
    std::array<int, 16> start{};  // the starting arrangement
  };
  Game read() const;
  // The board takes no move: judged, given up, or between games in real play.
  static bool finished(const Game& g);
  void follow(const Act& act);
  void followBoard(const Act& act, const Game& g);
  void followFocus(const Act& act, const Game& g);
  QString unexpectedFocus(const Act& act, const Game& g, QWidget* was, QWidget* now) const;
  QWidget* usedBy(const Act& act) const;
  // The key reached the window's shortcuts: no box, drop-down or menu took it, nor the count box
  // (which lets letters by).
  bool reachesShortcuts(const Act& act) const;
  // The input presses `button`: a click on it, its shortcut, or Space or Enter on it focused.
  bool presses(const Act& act, const ui::Button& button) const;
  bool pressesAny(const QList<Act>& acts, const ui::Button& button) const;
  QStringList countFaults(const QList<Act>& acts, const Game& now) const;
  QStringList colourFaults() const;
  void pictureHidden();
  bool pressedKaito(const QList<Act>& acts) const;
  bool pickedGrade(const QList<Act>& acts) const;
  bool actedOnMode(const QList<Act>& acts) const;
  bool setsQuestion(const QList<Act>& acts) const;
  QWidget* widget(const ui::Control& control) const;
  QStringList focusFaults() const;
  QStringList markFaults() const;
  QStringList windowKeyFaults(const Act& act) const;
  QStringList secondaryZoomFaults(const Act& act) const;
  QStringList aimFaults(const Act& act) const;
  QStringList quietFaults(const Act& act) const;

  WindowScene& scene_;
  PlayContext context_;
  Game before_;
  Game last_;                     // after the last input, nested ones included
  bool slid_ = false;             // a tile of the question on the board has slid
  bool hintTaken_ = false;        // the player took a hint on the question on the board
  bool hintTakenBefore_ = false;  // ... as the step under way began
  QList<bool> hintLive_;          // the hint button took input just before each input under way
  int stepMoves_ = 0;             // slides and drops within the step under way
  int stepDrops_ = 0;             // ... drops alone
  // The real-play question last being solved, with what the player had done to it: kept across
  // restarts, for when the game takes it up again.
  struct Left {
    bool known = false;
    QString question;
    int moves = 0, total = 0;
    bool slid = false, hint = false;
    std::array<int, 16> cells{};
  } real_;
  QPointer<QWidget> heldFor_;  // the control the window holds the focus for
  QPointer<QWidget> focus_;    // the main window's focus widget after the last input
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
  NotebookRules notebook_;
  // The window and the game just before each input under way (innermost last).
  struct Before {
    QSize size;
    bool fullScreen = false;
    QSize secondary;  // the secondary window's size, when it is the one in front
    QString game;     // gameSignature, for the window's own keys
    std::array<int, 16> cells{};
    int acts = 0;  // inputs of the step so far, this one included
    bool title = false, finished = false;
    int refusals = 0, moves = 0, total = 0;
    Notebook notebook;
  };
  QList<Before> befores_;
  QSize laidOutAt_;  // the window's size when the layout was last checked
};
