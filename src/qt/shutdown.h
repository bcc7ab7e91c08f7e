#pragma once
// A logout, a system shutdown or SIGTERM closes the main window the ordinary way, so the game
// is saved as on any close.

class QWidget;

namespace view {

void closeOnShutdown(QWidget& window);

}  // namespace view
