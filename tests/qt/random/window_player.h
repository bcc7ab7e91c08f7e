#pragma once
// A seeded random player at the real main window: clicks, double clicks and wheel turns anywhere
// in it, in its open drop-down and in the message boxes and the secondary window; pointer moves
// and rests; the keys a player presses; timer ticks between them and inside pumps and boxes.
// Every input goes through Qt's own delivery, and the oracle checks the game after each one.

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "../window_scene.h"
#include "act.h"
#include "real_boxes.h"
#include "window_oracle.h"

class WindowPlayer {
 public:
  // A key the player may press, with its share of the presses.
  struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int weight;
  };

  explicit WindowPlayer(quint32 seed);
  ~WindowPlayer();
  WindowPlayer(const WindowPlayer&) = delete;
  WindowPlayer& operator=(const WindowPlayer&) = delete;

  // Plays `events` inputs (those inside pumps and boxes count too). Returns the first fault with
  // the seed, the number of the input after which it showed and the inputs before it; empty
  // when every rule held throughout.
  QString play(int events);

  struct Stats {
    int events = 0;
    int nested = 0;  // inside pumps and boxes
    int ticks = 0;
    int clicks = 0;
    int keys = 0;
    int wheels = 0;
    int moves = 0;
    int boxes = 0;
    int forcedCloses = 0;  // boxes the player did not close within its patience
    int restarts = 0;
    int resizes = 0;     // resizes and maximises
    int windowKeys = 0;  // zoom keys, F11 and Escape
    int typed = 0;       // texts typed or composed into a field
    int impatient = 0;   // Enter pressed as soon as a question came up
    int errands = 0;
  };
  const Stats& stats() const { return stats_; }
  const WindowOracle& oracle() const { return oracle_; }

 private:
  // An errand's input reports whether it went out, was not needed, or cannot go (the errand ends).
  enum class Errand { Sent, Skipped, Abandoned };
  using ErrandInput = std::function<Errand()>;
  int roll(int n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }
  bool chance(int percent) { return roll(100) < percent; }
  bool busy() const { return !fault_.isEmpty() || stats_.events >= limit_; }

  void start();
  void step();
  void randomInput();
  void giveKeyboard();
  void pointerInput(Act::Kind kind);
  void pointerAt(Act::Kind kind, const QPoint& to, int wheelSteps);
  bool errandStep();
  void startErrand();
  bool boxOrListOpen() const;
  ErrandInput errandKey(Qt::Key key);
  ErrandInput errandClickMode(bool practice);
  ErrandInput errandTabToGrades();
  ErrandInput errandGradeKey(Qt::Key key);
  ErrandInput errandWheelOnGrades(int steps);
  // A click on a tile of the board while it takes no move (judged, given up, between games).
  ErrandInput errandClickFinishedBoard(int tile);
  void keyInput();
  void pressKey(const KeyChoice& choice);
  struct Moment {
    bool live = false;  // a question of real play waits for its answer
    std::array<QString, 4> question;
    bool hinted = false;
  };
  Moment moment() const;
  void noteQuestionComing(const Moment& before);
  void tick();
  void playOn();
  void clickOn(const ui::Control& control);
  void clickOnTile(int tile);
  void click(Act act);
  void restart();
  void resize();
  void type();
  void whileOpen(QWidget& modal);
  void whenMenuOpens();
  void deliver(Act act, const std::function<void()>& send);
  void movePointer(const QPoint& global);
  QPoint randomPoint(QWidget* top);
  QWidget* topAt(const QPoint& global) const;
  QString describe(QWidget* w) const;
  void note(const QString& what);
  void fail(const QStringList& faults);

  QRandomGenerator rng_;
  // Decides only the impatient presses and the errands, so that the other inputs of a seed
  // stay those it played before the player had either.
  QRandomGenerator dice_;
  std::deque<ErrandInput> errand_;  // the inputs left of the errand under way
  quint32 seed_;
  WindowScene scene_;
  RealBoxes boxes_;
  QList<Act> acts_;  // the inputs of the step under way
  WindowOracle oracle_;
  QHash<QWidget*, QString> names_;
  QPoint pointer_;
  int limit_ = 0;
  int depth_ = 0;
  int campaign_ = 0;        // steps left of playing on to the answer
  bool impatient_ = false;  // Enter at once in the next step
  bool starting_ = false;
  QString fault_;
  QStringList log_;
  Stats stats_;
};
