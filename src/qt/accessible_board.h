#pragma once
// What a screen reader finds on the board: a 4 x 4 table whose cells are buttons named by their
// characters (or as the gap), read in board order; pressing one does what a click does. A cell
// with another tile in it is another object to the reader: a tile that slides into the cell the
// reader stands on is news, not the same object renamed (which a reader may not speak).

#include <QAccessibleWidget>
#include <array>
#include <vector>

namespace view {

class BoardWidget;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;

  BoardWidget* board() const;
  QAccessibleInterface* cell(int index) const;

  // QAccessibleInterface
  int childCount() const override { return 16; }
  QAccessibleInterface* child(int index) const override { return cell(index); }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 4; }
  int rowCount() const override { return 4; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Moves the objects of this arrangement aside and lets go of the ones moved aside before: an
  // object is kept one arrangement longer, for a reader that still holds it.
  void retire() const;

  // By cell, then by what is in it: the gap (0) or tile t (t + 1), in arrangement `arrangement_`.
  mutable std::array<std::array<QAccessible::Id, 17>, 16> cellIds_{};
  mutable std::vector<QAccessible::Id> retired_;
  mutable int arrangement_ = 0;
};

}  // namespace view
