#pragma once
// The board as one control: it owns the game keys (arrows, Space, Enter) and shows a ring while
// it has the keyboard focus. The tiles are drawn above it by widgets of their own; to a screen
// reader it is a 4 x 4 table of cells (see accessible_board.h).

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "app/form1.h"
#include "qt/viewport.h"

class QKeyEvent;

namespace view {

// The board's own keys: the arrows, Space and Enter, without Ctrl, Alt or Meta.
std::optional<TForm1::BoardKey> boardKey(const QKeyEvent& e);

class BoardWidget : public QWidget {
 public:
  BoardWidget(const Viewport& viewport, QWidget* parent);
  std::function<void(TForm1::BoardKey)> onKey;

  // What a screen reader is told of each cell (0..15, board order), and pressing one.
  struct Cells {
    std::function<QString(int cell)> name, description;
    std::function<void(int cell)> press;
    std::function<int()> gap;
    std::function<int(int cell)> tile;    // the tile in the cell, -1 for the gap
    std::function<QRect(int cell)> rect;  // where the cell is drawn, in the board's coordinates
  } cells;

  // The cell a screen reader's focus stands on inside the board.
  int focusedCell() const;
  QRect cellRect(int cell) const;
  // A tile has slid into `cell`: the reader's focus follows it.
  void tileMovedTo(int cell, const QList<int>& changed);
  // The board was laid out anew (a question set or restored): the named cells changed.
  void cellsChanged(const QList<int>& changed);
  // A finished board wears a quiet frame in the ring's place while the keys are elsewhere.
  void setFinished(bool finished);
  bool finished() const { return finished_; }
  // Counts the arrangements: a screen reader's objects for the cells belong to one of them.
  int arrangement() const { return arrangement_; }

  // The board stands inside the ring: this much wider on each side than the board itself (in
  // designed units, as the radius).
  static constexpr int kRingMargin = 6;
  static constexpr qreal kRingRadius = 6;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  void tellFocusedCell();
  void tellNames(const QList<int>& changed);
  void drawRing();
  void strokeRing(QPainter& painter) const;
  // How far in from the edge the ring reaches, in pixels.
  int ringDepth() const;
  const Viewport& viewport_;
  int focusedCell_ = -1;
  int arrangement_ = 0;
  bool finished_ = false;
  // The focus ring, drawn once for the board's size: a strip along each edge.
  struct RingStrip {
    QPoint at;
    QPixmap pixmap;
  };
  struct {
    QSize size;
    qreal devicePixelRatio = 0;
    double scale = 0;
    std::array<RingStrip, 4> strips;
    bool drawnOnce = false;
  } ring_;
};

}  // namespace view
