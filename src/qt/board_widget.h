#pragma once
// The board as one control: it owns the game keys (arrows, Space, Enter) and shows a ring while
// it has the keyboard focus. The tiles are drawn above it by widgets of their own.

#include <QWidget>
#include <functional>

#include "app/form1.h"

namespace view {

class BoardWidget : public QWidget {
 public:
  explicit BoardWidget(QWidget* parent);
  std::function<void(TForm1::BoardKey)> onKey;

  // The board stands inside the ring: this much wider on each side than the board itself.
  static constexpr int kRingMargin = 6;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
};

}  // namespace view
