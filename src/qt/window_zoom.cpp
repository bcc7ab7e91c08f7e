/*
 * Turns the zoom keys into window sizes. Each shortcut asks the factor callback for the present
 * step, moves by one and resizes the window to what zoomedSize allows on its screen. No step is
 * stored, so after a drag with the mouse the next key starts from the step the window has reached
 * by then. An event filter on the same window renews its maximum size on show and follows its
 * state.
 */
#include "qt/window_zoom.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include "qt/window_size.h"

namespace view {

WindowZoom::WindowZoom(QWidget& window, QSize designed, std::function<double()> factor)
    : QObject(&window), window_(window), designed_(designed), factor_(std::move(factor)) {
  const auto key = [this](const QKeySequence& sequence, auto action) {
    auto* shortcut = new QShortcut(sequence, &window_);
    connect(shortcut, &QShortcut::activated, this, action);
    return shortcut;
  };
  // Where plus is the shifted equals key, a press without Shift arrives as Ctrl+=, so both
  // sequences zoom in.
  for (const QKeySequence& in :
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
    key(in, [this] { setStep(step() + 1); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { setStep(step() - 1); });
  key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setStep(0); });
  key(QKeySequence(Qt::Key_F11), [this] { toggleFullScreen(); });
  // Escape is no other key of the window's while full screen (a dialog would close on it).
  leaveFullScreen_ = key(QKeySequence(Qt::Key_Escape), [this] { toggleFullScreen(); });
  leaveFullScreen_->setEnabled(false);
  window_.installEventFilter(this);
}

int WindowZoom::step() const {
  return zoomStepAt(factor_());
}

// The callers may pass one step too many or too few: 7 after the last step, -1 before the first.
// zoomedSize clamps both.
void WindowZoom::setStep(int step) {
  if (window_.isFullScreen() || window_.isMaximized()) window_.showNormal();
  // The maximum comes first, because resize() cannot go beyond it.
  fitScreen();
  window_.resize(zoomedSize(step, designed_, room()));
}

void WindowZoom::toggleFullScreen() {
  if (window_.isFullScreen()) {
    window_.showNormal();
  } else {
    fitScreen();
    window_.showFullScreen();
  }
}

QSize WindowZoom::room() const {
  const QScreen* s = window_.screen();
  if (!s) return {};
  return roomInside(s->availableGeometry().size(), frameOf(window_));
}

void WindowZoom::fitScreen() {
  // A screen that tells no size yet (Wayland, before the window is on it) bounds nothing.
  const QScreen* s = window_.screen();
  if (s && !s->size().isEmpty())
    window_.setMaximumSize(s->size().expandedTo(window_.minimumSize()));
  else
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  if (event->type() == QEvent::Show) fitScreen();
  if (event->type() == QEvent::WindowStateChange)
    leaveFullScreen_->setEnabled(window_.isFullScreen());
  return false;
}

// An empty area stays empty, which zoomedSize takes as no limit. A frame larger than a real area
// still leaves 1 by 1, so that the two cases stay apart.
QSize roomInside(QSize available, const QMargins& frame) {
  if (available.isEmpty()) return available;
  return available.shrunkBy(frame).expandedTo(QSize(1, 1));
}

QMargins frameOf(const QWidget& window) {
  for (const QWidget* w = &window; w; w = w->parentWidget()) {
    const QWidget* top = w->window();
    if (const QWindow* handle = top->windowHandle(); handle && top->isVisible())
      return handle->frameMargins();
    w = top;
  }
  return {};
}

}  // namespace view
