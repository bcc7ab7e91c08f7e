#pragma once
// The step of the forwarding path that drops events the player did not make, before any widget
// sees them:
// - a wheel turn over a closed list: the list would step to another item and start a new game
//   for a pointer that only passed over it;
// - the enter event Qt sends to a widget shown under a pointer that has not moved: a picture
//   that gives way to the pointer would go before it was ever painted. It gives way when the
//   pointer moves on it instead.

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

class QWidget;

namespace view {

class UnchosenInputFilter : public QObject {
 public:
  explicit UnchosenInputFilter(QObject* parent);

  void dropWheel(QWidget* list);
  void dropEnterUnderStillPointer(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Watched {
    QWidget* widget;
    std::optional<QPointF> shownAt;  // where the pointer was when the widget was shown
    bool enterHeld = false;          // an enter was dropped: the first move on it stands for it
  };
  Watched* watched(QObject* object);
  bool pointerStill(const Watched& w) const { return pointer_ == w.shownAt; }
  bool filterWatched(Watched& w, QEvent* event);

  std::vector<QWidget*> lists_;
  std::vector<Watched> watched_;
  // The last place the pointer was seen in any of the program's windows; none before it has
  // been seen at all.
  std::optional<QPointF> pointer_;
  bool delivering_ = false;
};

}  // namespace view
