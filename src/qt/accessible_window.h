#pragma once
// The main window as a screen reader finds it: its controls in order, the board as one table
// (the tile widgets that draw it are left out) and the waiting tile as a button of its own.

#include <QAccessibleWidget>

namespace view {

class MainView;

class MainWindowAccessible : public QAccessibleWidget {
 public:
  explicit MainWindowAccessible(MainView* window);
  ~MainWindowAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* waitingTile() const;

 private:
  MainView* view() const;
  QList<QAccessibleInterface*> children() const;
  mutable QAccessible::Id waitingId_ = 0;
};

}  // namespace view
