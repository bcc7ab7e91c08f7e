#pragma once
// A finished board (judged, replayed, given up, or restored so) waits for the next question and
// takes no move. What the window says of it: the words that tell how to go on, and a note that
// shows them over the board for a moment whenever the board refuses a press.

#include <QString>
#include <QTimer>
#include <QWidget>

#include "qt/viewport.h"

class TForm1;

namespace view {

// How to go on from a finished board, in the words of its buttons and keys.
QString finishedBoardNote(const TForm1& form);

class BoardNote : public QWidget {
 public:
  // How long a note stays over the board.
  static constexpr int kShownMs = 2500;

  BoardNote(const ui::Control& board, const Viewport& viewport, QWidget* parent);
  // Shows `text` over the board for a moment, on top of everything but the focus ring.
  void showNote(const QString& text);
  // The note's place after the window's factor changed.
  void relayout();
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const ui::Control& board_;
  const Viewport& viewport_;
  QString text_;
  QTimer hideTimer_;
};

}  // namespace view
