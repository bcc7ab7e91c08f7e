#include "qt/accessible_board.h"

#include <QWindow>
#include <utility>

#include "qt/board_widget.h"
#include "qt/virtual_button_accessible.h"

namespace view {

namespace {

constexpr int kColumns = 4;

class CellAccessibleImpl : public VirtualButtonAccessible, public QAccessibleTableCellInterface {
 public:
  CellAccessibleImpl(BoardWidget* board, int cell, int tile)
      : VirtualButtonAccessible(board),
        board_(board),
        cell_(cell),
        tile_(tile),
        arrangement_(board->arrangement()) {}

  // The cell still holds what it held when this object was made, in the same arrangement. An
  // object left behind by a move is nowhere on screen, so that a reader does not take it for the
  // cell's new object.
  int cell() const { return cell_; }
  bool current() const {
    if (!board_ || board_->arrangement() != arrangement_) return false;
    return !board_->cells.tile || board_->cells.tile(cell_) == tile_;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return board_->cells.name(cell_);
    if (t == QAccessible::Description) return board_->cells.description(cell_);
    return {};
  }
  QRect rect() const override {
    if (!current()) return {};
    const QRect r = board_->cellRect(cell_);
    return QRect(board_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = board_->hasFocus() && board_->focusedCell() == cell_ && current();
    s.disabled = !board_->isEnabled();
    s.invisible = !board_->isVisible() || !current();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return VirtualButtonAccessible::interface_cast(type);
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_ % kColumns; }
  int rowIndex() const override { return cell_ / kColumns; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 protected:
  void press() override {
    if (board_->cells.press) board_->cells.press(cell_);
  }

 private:
  QPointer<BoardWidget> board_;
  int cell_;
  int tile_;
  int arrangement_;
};

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board)
    : QAccessibleWidget(board, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() {
  retire();
  retire();
}

void BoardAccessible::retire() const {
  for (QAccessible::Id id : retired_) QAccessible::deleteAccessibleInterface(id);
  retired_.clear();
  for (auto& byContent : cellIds_)
    for (QAccessible::Id& id : byContent)
      if (id) retired_.push_back(std::exchange(id, 0));
}

BoardWidget* BoardAccessible::board() const {
  return static_cast<BoardWidget*>(widget());
}

QAccessibleInterface* BoardAccessible::cell(int index) const {
  if (index < 0 || index >= 16) return nullptr;
  // A new arrangement gets objects of its own. The reader may still stand on an object of the
  // last one (no focus moves when a question is set); should the first move bring the same tile
  // into the same cell, an object kept from before would be that very object, and the reader
  // says nothing of a focus that did not change.
  if (arrangement_ != board()->arrangement()) {
    retire();
    arrangement_ = board()->arrangement();
  }
  const int tile = qBound(-1, board()->cells.tile ? board()->cells.tile(index) : -1, 15);
  QAccessible::Id& id = cellIds_[index][tile + 1];
  if (!id)
    id = QAccessible::registerAccessibleInterface(new CellAccessibleImpl(board(), index, tile));
  return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < 16; ++i)
    for (QAccessible::Id id : cellIds_[i])
      if (id && QAccessible::accessibleInterface(id) == child) return i;
  // An object of the last arrangement still knows its cell, though it is nowhere on screen.
  for (QAccessible::Id id : retired_)
    if (QAccessible::accessibleInterface(id) == child)
      return static_cast<const CellAccessibleImpl*>(child)->cell();
  return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const QPoint at = board()->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < 16; ++i)
    if (board()->cellRect(i).contains(at)) return cell(i);
  return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  return board()->hasFocus() ? cell(board()->focusedCell()) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= 4 || column < 0 || column >= kColumns) return nullptr;
  return cell(row * kColumns + column);
}

QString BoardAccessible::columnDescription(int column) const {
  return QStringLiteral("%1列").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
  return QStringLiteral("%1行").arg(row + 1);
}

}  // namespace view
