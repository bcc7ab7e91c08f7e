#pragma once
// The keys every window of the game takes besides its own: Ctrl+Plus (or Ctrl+=), Ctrl+Minus and
// Ctrl+0 step through the zoom factors, F11 goes full screen and back, and Escape leaves full
// screen (only there does it do anything). A step never makes the window larger than the room the
// desktop leaves it: the screen's work area less the window's own frame.

#include <QMargins>
#include <QObject>
#include <QSize>
#include <functional>

class QShortcut;
class QWidget;

namespace view {

class WindowZoom : public QObject {
 public:
  // `window` shows content designed at `designed` (its size at 100 %); `factor` tells the factor
  // it is drawn at now.
  WindowZoom(QWidget& window, QSize designed, std::function<double()> factor);

  // The step of kZoomPercents the window is at, and taking one (leaving full screen and
  // maximised first).
  int step() const;
  void setStep(int step);
  void toggleFullScreen();

  // The largest size the window's content may take: the work area of its screen less its frame.
  QSize room() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's largest size is the screen's (full screen needs all of it).
  void fitScreen();

  QWidget& window_;
  QSize designed_;
  std::function<double()> factor_;
  QShortcut* leaveFullScreen_ = nullptr;
};

// What is left of a work area of `available` for the inside of a window with this frame.
QSize roomInside(QSize available, const QMargins& frame);

// The frame the desktop draws around `window`: read from the window once it is shown, and until
// then the frame of the window it belongs to (a dialog gets the frame of its main window), or
// none.
QMargins frameOf(const QWidget& window);

}  // namespace view
