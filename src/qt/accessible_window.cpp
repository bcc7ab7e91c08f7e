#include "qt/accessible_window.h"

#include <QPointer>
#include <QWindow>

#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"

namespace view {

namespace {

class WaitingTileAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit WaitingTileAccessible(MainView* view) : view_(view) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return view_->waitingTileName();
    if (t == QAccessible::Description)
      return QStringLiteral("盤の上。押すとすき間に入れて判定します");
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return view_->waitingTileRect(); }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !view_->waitingTileUp();
    s.disabled = !view_->waitingTileUp();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) view_->pressWaitingTile();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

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
  return children().value(index);
}

int MainWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace view
