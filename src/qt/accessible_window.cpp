/*
 * Builds the list of children that assistive technology walks for the main window. The list is
 * made anew from the window's child widgets on each call, and count, lookup and index are all
 * taken from it, so they agree with one another. The waiting tile gets an interface object made on
 * first use and kept by its id until the destructor deletes it.
 */
#include "qt/accessible_window.h"

#include <QPointer>
#include <QWindow>

#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"
#include "qt/virtual_button_accessible.h"

namespace view {

namespace {

class WaitingTileAccessible : public VirtualButtonAccessible {
 public:
  explicit WaitingTileAccessible(MainView* view) : VirtualButtonAccessible(view), view_(view) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return view_->waitingTileName();
    if (t == QAccessible::Description)
      return QStringLiteral("盤の上。押すとすき間に入れて判定します");
    return {};
  }
  QRect rect() const override { return view_->waitingTileRect(); }
  QAccessible::State state() const override {
    QAccessible::State s;
    // The button stays in the child list while the tile is down; only its state changes, so a rise
    // or drop does not shift the indexes.
    s.invisible = !view_->waitingTileUp();
    s.disabled = !view_->waitingTileUp();
    return s;
  }

 protected:
  void press() override { view_->pressWaitingTile(); }

 private:
  QPointer<MainView> view_;
};

}  // namespace

MainWindowAccessible::MainWindowAccessible(MainView* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

MainWindowAccessible::~MainWindowAccessible() {
  if (waitingId_) QAccessible::deleteAccessibleInterface(waitingId_);
}

MainView* MainWindowAccessible::view() const {
  return static_cast<MainView*>(widget());
}

QAccessibleInterface* MainWindowAccessible::waitingTile() const {
  // Registered once and found again by its id: indexOfChild() compares pointers, so a new object
  // on each call would never match one handed out before.
  if (!waitingId_)
    waitingId_ = QAccessible::registerAccessibleInterface(new WaitingTileAccessible(view()));
  return QAccessible::accessibleInterface(waitingId_);
}

QList<QAccessibleInterface*> MainWindowAccessible::children() const {
  QList<QAccessibleInterface*> list;
  for (QObject* o : view()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // The tiles are drawn by widgets of their own, but read as the board's cells.
    if (!w || w->isWindow() || dynamic_cast<TileWidget*>(w)) continue;
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) list << i;
    if (w == view()->board()) list << waitingTile();
  }
  return list;
}

int MainWindowAccessible::childCount() const {
  return static_cast<int>(children().size());
}

QAccessibleInterface* MainWindowAccessible::child(int index) const {
  // An index out of range gives null.
  return children().value(index);
}

int MainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace view
