/*
 * Reports a table's current cell to accessibility clients as focused, from a zero timer that fires
 * after the running event handler returns.
 */
#include "qt/current_cell.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTimer>

namespace view {

namespace {

void tellCurrentCell(QAbstractItemView* table) {
  // The keys may have left the table before the timer fires.
  if (!table->hasFocus() || !QAccessible::isActive()) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
  QAccessibleTableInterface* cells = accessible ? accessible->tableInterface() : nullptr;
  const QModelIndex current = table->currentIndex();
  QAccessibleInterface* cell =
      cells && current.isValid() ? cells->cellAt(current.row(), current.column()) : nullptr;
  if (!cell) return;
  QAccessibleEvent e(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&e);
}

}  // namespace

void tellCurrentCellSoon(QAbstractItemView* table) {
  // With the table as context, its destruction cancels the call.
  QTimer::singleShot(0, table, [table] { tellCurrentCell(table); });
}

}  // namespace view
