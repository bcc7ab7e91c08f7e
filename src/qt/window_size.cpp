#include "qt/window_size.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "qt/user_settings.h"
#include "qt/window_zoom.h"

namespace view {

namespace {

QString key(QStringView window, const char* name) {
  return window.toString() + QLatin1Char('/') + QLatin1String(name);
}

// A stored number, or -1 when it is missing or not a plain whole number.
int readNumber(const QSettings& settings, const QString& key) {
  bool ok = false;
  const int n = settings.value(key).toString().trimmed().toInt(&ok);
  return ok ? n : -1;
}

QSize clampedTo(QSize size, QSize designed, QSize room) {
  const QSize largest = room.expandedTo(designed);
  return size.expandedTo(designed).boundedTo(largest);
}

// The room a window has: the screen it is on, less the desktop's panels and the window's frame.
QSize roomFor(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? roomInside(screen->availableGeometry().size(), frameOf(window)) : QSize();
}

}  // namespace

int zoomStepAt(double scale) {
  int step = 0;
  // A hair of slack: a window rounded to whole pixels reads a little under its step.
  for (size_t i = 0; i < kZoomPercents.size(); ++i)
    if (scale * 100 + 0.5 >= kZoomPercents[i]) step = static_cast<int>(i);
  return step;
}

QSize zoomedSize(int step, QSize designed, QSize room) {
  step = std::clamp(step, 0, static_cast<int>(kZoomPercents.size()) - 1);
  for (; step > 0; --step) {
    const double f = kZoomPercents[static_cast<size_t>(step)] / 100.0;
    const QSize size(qRound(designed.width() * f), qRound(designed.height() * f));
    if (room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height()))
      return size;
  }
  return designed;
}

RememberedSize readWindowSize(const QSettings& settings, QStringView window, QSize designed,
                              QSize room) {
  const int w = readNumber(settings, key(window, "width"));
  const int h = readNumber(settings, key(window, "height"));
  RememberedSize r{designed, false};
  r.maximized = settings.value(key(window, "maximized")).toString() == QLatin1String("true");
  // Below the designed size is no size this window ever had: a damaged or hand-made value.
  if (w < designed.width() || h < designed.height()) return r;
  // With no screen to measure (none yet, or one that tells no size before a window is shown, as
  // under Wayland), the largest texture a desktop draws bounds it.
  r.size = clampedTo(QSize(w, h), designed, room.isEmpty() ? QSize(16384, 16384) : room);
  r.stored = true;
  return r;
}

void writeWindowSize(QSettings& settings, QStringView window, QSize opened, QSize normalSize,
                     bool maximized) {
  const bool stored = settings.contains(key(window, "width"));
  if (!stored && normalSize == opened && !maximized) return;
  settings.setValue(key(window, "width"), normalSize.width());
  settings.setValue(key(window, "height"), normalSize.height());
  settings.setValue(key(window, "maximized"), maximized ? "true" : "false");
}

QSize restoreWindowSize(QWidget& window, QStringView name, QSize designed, QSize unsized) {
  const QSize room = roomFor(window);
  RememberedSize r = readWindowSize(*userSettings(), name, designed, room);
  if (!r.stored && unsized.isValid()) {
    // Too large for the screen, it keeps its shape: the largest factor that fits.
    if (!room.isEmpty() && (unsized.width() > room.width() || unsized.height() > room.height()))
      unsized = unsized.scaled(room, Qt::KeepAspectRatio);
    r.size = unsized.expandedTo(designed);
  }
  window.resize(r.size);
  if (r.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
  return r.size;
}

void rememberWindowSize(const QWidget& window, QStringView name, QSize opened) {
  const bool maximized = window.isMaximized();
  // Maximised or full screen, the size to come back to is the one it had before.
  const QSize normal =
      maximized || window.isFullScreen() ? window.normalGeometry().size() : window.size();
  auto settings = userSettings();
  writeWindowSize(*settings, name, opened, normal.isValid() ? normal : window.size(), maximized);
}

}  // namespace view
