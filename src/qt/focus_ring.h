#pragma once
// The game's focus ring: a yellow ring between dark edges, drawn above the controls around the
// one that has the keyboard (or held it), rather than over its face, so that it reads the same on
// every background. The main window and 熟語帳's page each keep one.

#include <QWidget>

namespace view {

class FocusRing : public QWidget {
 public:
  // How far the ring stands out from the control's edge, in design units.
  static constexpr qreal kOutset = 5;

  explicit FocusRing(QWidget* parent);

  // Around `target`, a widget inside the ring's parent, at the window's factor `scale`; hidden
  // for none. Moves, and so repaints, only when its place changed.
  void surround(const QWidget* target, qreal scale);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  qreal scale_ = 1;
};

}  // namespace view
