/*
 * Watches the whole program's events to keep the pointer's last place, swallows wheel turns on
 * registered lists, and holds back an enter on a registered widget until the pointer really moves.
 * The place is updated before the widget's own handling, which therefore compares the current
 * event's position with the one noted at show.
 */
#include "qt/unchosen_input.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace view {

UnchosenInputFilter::UnchosenInputFilter(QObject* parent) : QObject(parent) {
  // The pointer is followed over the whole program: it may rest anywhere when a widget appears.
  qApp->installEventFilter(this);
}

void UnchosenInputFilter::dropWheel(QWidget* list) {
  lists_.push_back(list);
}

void UnchosenInputFilter::dropEnterUnderStillPointer(QWidget* widget) {
  // Moves on the widget are wanted even with no button held: they stand for a dropped enter.
  widget->setMouseTracking(true);
  watched_.push_back(Watched{widget, std::nullopt});
}

UnchosenInputFilter::Watched* UnchosenInputFilter::watched(QObject* object) {
  auto it = std::find_if(watched_.begin(), watched_.end(),
                         [object](const Watched& w) { return w.widget == object; });
  return it == watched_.end() ? nullptr : &*it;
}

bool UnchosenInputFilter::eventFilter(QObject* object, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
      pointer_ = static_cast<QMouseEvent*>(event)->globalPosition();
      break;
    case QEvent::Wheel:
      // True stops the event here; for other objects the wheel passes on.
      return std::find(lists_.begin(), lists_.end(), object) != lists_.end();
    default:
      break;
  }
  Watched* w = watched(object);
  return w && filterWatched(*w, event);
}

bool UnchosenInputFilter::filterWatched(Watched& w, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      w.shownAt = pointer_;
      w.enterHeld = false;
      return false;
    case QEvent::Enter:
      // Shown with the pointer at (100, 50) and entered there, the widget gets no enter. A pointer
      // never seen also counts as still, since two empty optionals are equal.
      if (delivering_ || !pointerStill(w)) return false;
      w.enterHeld = true;
      return true;
    case QEvent::MouseMove: {
      if (!w.enterHeld || pointerStill(w)) return false;
      w.enterHeld = false;
      const auto* move = static_cast<QMouseEvent*>(event);
      QEnterEvent enter(move->position(), move->scenePosition(), move->globalPosition());
      delivering_ = true;
      // sendEvent passes through this filter again, and `delivering_` lets the enter through. The
      // move itself follows, so the widget sees enter first, then move.
      QCoreApplication::sendEvent(w.widget, &enter);
      delivering_ = false;
      return false;
    }
    case QEvent::Leave:
      w.enterHeld = false;
      return false;
    default:
      return false;
  }
}

}  // namespace view
