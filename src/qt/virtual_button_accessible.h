#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace view {

// A push button a screen reader sees inside a widget that draws it without a widget of its own
// (a tile of the board, the waiting tile): no children, one press action.
class VirtualButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit VirtualButtonAccessible(QWidget* owner) : owner_(owner) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Button; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) press();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  virtual void press() = 0;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace view
