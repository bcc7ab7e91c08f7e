#include "qt/follower.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "app/form1.h"
#include "qt/announcer.h"
#include "qt/board_widget.h"
#include "qt/finished_board.h"

namespace view {

// Where the keyboard focus goes after a change of the model. Qt's own default (the next widget
// in the chain when the focused one greys out or hides) is never left to decide: it handed a
// second Space to the button beside a greyed one.
//
//   what changed                                        where the focus goes
//   ------------------------------------------------    -------------------------------------
//   a question went live: the title ended, 出題 or N,   the board
//   a practice count with Enter, a grade picked, a
//   mode switched back to a question, a saved game
//   resumed
//   practice mode asks for a count                      the count box
//   the board finished (judged, replayed, given up,     ［出題］, once it is enabled and the
//   or restored so), or refused a press                 answer replay is over, when the board
//                                                       had the keys: a finished board takes
//                                                       none (the board keeps no ring); with a
//                                                       screen reader, at the first refused
//                                                       press only (the verdict is heard whole)
//   the focused control greyed out                      held where it was: the window keeps
//   (e.g. ヒント, やり直し, the count box in a replay)   the keys, rings the control's place,
//                                                       and Tab goes on from it (MainView)
//   the focused control hid, or the one the focus was   the board while a question is live,
//   held for (the count box on the way back to 本番)    else the control the player just used
//                                                       (e.g. 本番), else the board
//   an arrow on a focused mode button                   the other mode button, which it turns
//                                                       on (Qt's own)
//   a box or window closed                              back where it was (Qt), or held as
//                                                       above when that control greyed out
//   anything else                                       unchanged
//
// The board is never where a greyed control's key goes: Space there drops the waiting tile.
// A hidden control's place is never held: other controls take it (the total count stands where
// the count box was), and a ring there would seem to belong to them.

Follower::Follower(const TForm1& form, Targets targets)
    : form_(form), targets_(std::move(targets)) {
  shownBoard_.fill(-2);
  countRequests_ = form.EditRenshuLevel.focusRequests;
}

void Follower::follow() {
  const ModelChanges changes = compare();
  followBoard(changes);
  followFocus(changes);
  // Told first: the verdict is heard whole before the keys move on to ［出題］.
  targets_.announcer->tell(form_, changes);
  followFinishedBoard(changes);
}

ModelChanges Follower::compare() {
  ModelChanges c;
  compareBoard(c);
  const bool live = form_.Kaitothu && form_.WaitingTileUp();
  c.questionWentLive = questionWentLive(live);
  compareQuestion(c, live);
  c.countAsked = countRequests_ != form_.EditRenshuLevel.focusRequests;
  countRequests_ = form_.EditRenshuLevel.focusRequests;
  const bool marks = form_.LblHantei[0]->visible;
  c.marksAppeared = marks && !marksShown_;
  marksShown_ = marks;
  const QString picture = form_.ImgTitle.visible ? form_.ImgTitle.image : QString();
  if (!picture.isEmpty() && picture != picture_ && picture != QLatin1String("title.png"))
    c.resultPicture = picture;
  picture_ = picture;
  const bool badge = form_.RectNewRecord.visible;
  c.badgeAppeared = badge && !badgeShown_;
  badgeShown_ = badge;
  // Behind the title the question is not yet played, and not finished either.
  const bool finished = !form_.Title && !form_.BoardTakesMoves();
  c.boardFinished = finished && !finished_;
  finished_ = finished;
  c.refusedOnFinishedBoard = refusals_ != form_.FinishedBoardRefusals();
  refusals_ = form_.FinishedBoardRefusals();
  return c;
}

void Follower::compareBoard(ModelChanges& c) {
  int oldGap = -1, newGap = -1;
  const Board& shown = form_.ShownBoard();
  for (int cell = 0; cell < kCells; ++cell) {
    const int now = shown.Map[cell].No;
    if (shownBoard_[cell] == now) continue;
    c.cells << cell;
    if (shownBoard_[cell] == -1) oldGap = cell;
    if (now == -1) newGap = cell;
    shownBoard_[cell] = now;
  }
  if (c.cells.size() == 2 && oldGap >= 0 && newGap >= 0) {
    c.oldGap = oldGap;
    c.newGap = newGap;
  }
}

bool Follower::questionWentLive(bool live) {
  const bool other = form_.Ban.ShutudaiPanelNo != questionStart_ || form_.Mondai != questionIdioms_;
  const bool wentLive = live && (!questionLive_ || other);
  questionLive_ = live;
  if (live) {
    questionStart_ = form_.Ban.ShutudaiPanelNo;
    questionIdioms_ = form_.Mondai;
  }
  return wentLive;
}

void Follower::compareQuestion(ModelChanges& c, bool live) {
  const bool moved = live && form_.PanelMoveCount > 0;
  c.questionRestarted = live && !c.questionWentLive && movedSinceStart_ && !moved;
  movedSinceStart_ = moved;
  // The first question is set behind the title picture: it is news once the title has gone. A
  // question goes live before its tiles are written (the window repaints in between): it is
  // news once they are.
  const bool seen =
      live && !form_.Title && !form_.TextMoji[form_.ShownBoard().OutPanelNo].text.isEmpty();
  c.questionToTell = seen && (!questionTold_ || c.questionWentLive || c.questionRestarted);
  questionTold_ = seen;
  const bool hint = form_.IsShowHint && live;
  c.hintAppeared = hint && !hintShown_;
  hintShown_ = hint;
  c.replayStartedOrEnded = form_.KaitoShowing != replaying_;
  replaying_ = form_.KaitoShowing;
  const QString waiting =
      form_.WaitingTileUp() ? form_.TextMoji[form_.ShownBoard().OutPanelNo].text : QString();
  using W = ModelChanges::WaitingTile;
  if (waiting != waitingTile_)
    c.waitingTile = waiting.isEmpty() ? W::Dropped : waitingTile_.isEmpty() ? W::Rose : W::Changed;
  waitingTile_ = waiting;
}

void Follower::followBoard(const ModelChanges& c) {
  if (c.cells.isEmpty()) return;
  if (c.oldGap >= 0)
    targets_.board->tileMovedTo(c.oldGap, c.cells);
  else
    targets_.board->cellsChanged(c.cells);
}

void Follower::followFocus(const ModelChanges& c) {
  const bool hid = std::exchange(focusedHid_, false);
  if (c.questionWentLive) {
    targets_.board->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* box = c.countAsked ? targets_.countBox() : nullptr) {
    box->setFocus(Qt::OtherFocusReason);
  } else if (hid) {
    focusAfterHiding()->setFocus(Qt::OtherFocusReason);
  }
}

void Follower::followFinishedBoard(const ModelChanges& c) {
  BoardWidget* board = targets_.board;
  board->setFinished(finished_);
  // A reader speaks the verdict as a notification, and a move of the keys would cut it short
  // (it names the control the keys reach first): with one listening, the keys stay on the board
  // until it is asked for something, which it refuses, says how to go on, and hands them on.
  if (c.boardFinished && !QAccessible::isActive()) keysToNextPending_ = true;
  if (!finished_) keysToNextPending_ = false;
  const bool boardHasKeys = board->hasFocus();
  QWidget* next = targets_.nextQuestion;
  if ((keysToNextPending_ || c.refusedOnFinishedBoard) && boardHasKeys) {
    // While the answer replay runs the board keeps the keys: a reader hears its moves as the
    // player's, and ［出題］ waits for its end.
    if (next->isEnabled() && next->isVisible() && !form_.KaitoShowing) {
      keysToNextPending_ = false;
      // After what the announcer has to say (it speaks once the events on their way are done),
      // so that a reader does not cut the verdict short to name the button. A key pressed in
      // between still meets the finished board, which refuses it.
      QTimer::singleShot(0, next, [board, next] {
        if (board->finished() && board->hasFocus() && next->isEnabled())
          next->setFocus(Qt::OtherFocusReason);
      });
    }
  } else {
    keysToNextPending_ = false;  // the player took the keys elsewhere: they stay there
  }
  if (c.refusedOnFinishedBoard) {
    const QString note = finishedBoardNote(form_);
    targets_.note->showNote(note);
    targets_.announcer->say(note);
  }
  if (c.questionWentLive) targets_.note->hide();
}

QWidget* Follower::focusAfterHiding() const {
  if (form_.Kaitothu && form_.WaitingTileUp()) return targets_.board;
  QWidget* used = targets_.lastUsed();
  const bool takesFocus = used && used->isVisible() && used->isEnabled() &&
                          (used->focusPolicy() & Qt::TabFocus) && !used->focusProxy();
  return takesFocus ? used : targets_.board;
}

}  // namespace view
