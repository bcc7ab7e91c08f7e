#pragma once
// Everything the window does after the model changed, found by comparing the model with what was
// last shown, once at the end of each sync: the screen reader told of moved tiles and of news,
// and the keyboard focus put where the change calls for.

#include <QList>
#include <QString>
#include <array>
#include <functional>

class QWidget;
class TForm1;

namespace view {

class Announcer;
class BoardNote;
class BoardWidget;

// What changed in the model since the last sync, each found once, here.
struct ModelChanges {
  QList<int> cells;              // cells whose tile changed
  int oldGap = -1, newGap = -1;  // set when one tile slid from newGap into oldGap
  bool questionWentLive = false;
  bool questionRestarted = false;  // back to its start with no move counted (やり直し)
  bool questionToTell = false;     // gone live or restarted, and no title picture over it
  bool hintAppeared = false;
  bool replayStartedOrEnded = false;
  enum class WaitingTile { Same, Rose, Dropped, Changed } waitingTile = WaitingTile::Same;
  bool countAsked = false;  // practice mode asks for a count
  bool marksAppeared = false;
  QString resultPicture;  // a result picture newly shown (not the title)
  bool badgeAppeared = false;
  bool boardFinished = false;  // the board has just stopped taking moves (judged, given up, …)
  bool refusedOnFinishedBoard = false;  // a press the finished board refused
};

class Follower {
 public:
  struct Targets {
    BoardWidget* board = nullptr;
    Announcer* announcer = nullptr;
    std::function<QWidget*()> countBox;  // made only once practice mode is first shown
    std::function<QWidget*()> lastUsed;  // the widget of the control the player last worked
    QWidget* nextQuestion = nullptr;     // ［出題］, where the keys go from a finished board
    BoardNote* note = nullptr;
  };
  Follower(const TForm1& form, Targets targets);

  void follow();
  // The focused control (or the one the window held the focus for) is hiding: the next follow
  // puts the focus somewhere the player can see.
  void focusedControlHid() { focusedHid_ = true; }

 private:
  ModelChanges compare();
  void compareBoard(ModelChanges& changes);
  // `live`: a question is being solved (the waiting tile up, the board taking moves).
  bool questionWentLive(bool live);
  void compareQuestion(ModelChanges& changes, bool live);
  void followBoard(const ModelChanges& changes);
  void followFocus(const ModelChanges& changes);
  // A finished board hands the keys to ［出題］ (once it takes them), and answers a refused
  // press with its note, shown and told.
  void followFinishedBoard(const ModelChanges& changes);
  QWidget* focusAfterHiding() const;

  const TForm1& form_;
  Targets targets_;
  std::array<int, 16> shownBoard_{};
  // The question last seen live: its starting arrangement and its idioms tell one from another.
  bool questionLive_ = false;
  std::array<int, 16> questionStart_{};
  std::array<QString, 4> questionIdioms_;
  bool movedSinceStart_ = false;
  bool questionTold_ = false;
  bool hintShown_ = false;
  bool replaying_ = false;
  QString waitingTile_;  // the tile waiting above the board, empty when none waits
  int countRequests_ = 0;
  bool marksShown_ = false;
  QString picture_;
  bool badgeShown_ = false;
  bool focusedHid_ = false;
  bool finished_ = false;
  bool keysToNextPending_ = false;  // finished while ［出題］ took no keys: they go there later
  int refusals_ = 0;
};

}  // namespace view
