#pragma once
// A table taking the keyboard is told of to a screen reader as a table, and a reader says no
// more: it never says where the cursor stands. So a table tells of its current cell as well, once
// Qt has told of the table itself, or the cell would come first and be talked over.

class QAbstractItemView;

namespace view {

// Call from the table's focusInEvent.
void tellCurrentCellSoon(QAbstractItemView* table);

}  // namespace view
