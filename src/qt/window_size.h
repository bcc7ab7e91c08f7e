#pragma once
// The sizes a window can take besides the player's own dragging: the zoom keys' steps, and the
// size remembered between runs in the desktop's settings place (never in the saved games).

#include <QSize>
#include <QString>
#include <QStringView>
#include <array>

class QSettings;
class QWidget;

namespace view {

// The zoom keys step through these factors of the designed size, in percent.
inline constexpr std::array<int, 7> kZoomPercents{100, 125, 150, 175, 200, 250, 300};

// The step a window of factor `scale` is at: the largest whose factor it has reached.
int zoomStepAt(double scale);
// The size of a window zoomed to `step` (clamped to the steps), or of the largest step that fits
// in `room`; never below the designed size.
QSize zoomedSize(int step, QSize designed, QSize room);

// What was stored for a window, made safe: a size the window can take (at least the designed
// one, at most `room`), or the designed size for anything else (a damaged or hand-edited value,
// a size from a larger screen is clamped).
struct RememberedSize {
  QSize size;
  bool maximized = false;
  bool stored = false;  // a size the player gave the window was found
};
RememberedSize readWindowSize(const QSettings& settings, QStringView window, QSize designed,
                              QSize room);
// Stores the window's normal size and whether it is maximised. A window that kept the size it
// opened at (`opened`) leaves the settings as they were, so a player who never resizes finds no
// new setting.
void writeWindowSize(QSettings& settings, QStringView window, QSize opened, QSize normalSize,
                     bool maximized);

// The same for a real window: restored before it is shown, remembered as it closes. A window the
// player never sized opens at `unsized` (by default the designed size), as far as the screen
// holds; the size it opens at is returned.
QSize restoreWindowSize(QWidget& window, QStringView name, QSize designed, QSize unsized = {});
void rememberWindowSize(const QWidget& window, QStringView name, QSize opened);

}  // namespace view
