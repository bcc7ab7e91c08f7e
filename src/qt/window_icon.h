#pragma once
// The program's icon at every size that ships, for the title bars and the task bar.

#include <QIcon>
#include <QString>

namespace view {

// Each size is drawn for itself: a window list that wants 16 or 32 pixels gets that picture,
// not the large one shrunk to a blur.
QIcon windowIcon(const QString& dataFolder);

// Gives every window of the program, the secondary window and the message boxes included, the
// icon of `dataFolder`.
void setWindowIcons(const QString& dataFolder);

}  // namespace view
