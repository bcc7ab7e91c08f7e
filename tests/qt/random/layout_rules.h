#pragma once
// What the window's size must do to what the player sees, worked out from the window's size, the
// screen and the designed geometry of the window model (its own table, never a copy):
//
// - every visible control lies inside the window, at its designed rectangle times
//   s = min(w / designed width, h / designed height) plus the centring offset, within two
//   pixels, and its text at the designed size times s;
// - a zoom key takes the window to the next step of 100, 125, 150, 175, 200, 250 and 300 %, or
//   the largest the screen's work area holds inside the window's frame; Ctrl+0 to 100 %;
// - F11 goes full screen (the screen's size) and back, and Escape leaves full screen.

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QStringList>

struct WindowScene;
struct Act;

namespace layout_rules {

// The factor and the centring offset of a window of this size.
double factorFor(QSize window, QSizeF designed);
// Where a designed rectangle stands in a window of this size.
QRectF expectedPlace(const QRectF& designed, QSize window, QSizeF designedWindow);

// The key is one of the window's own keys: a zoom key, F11, or Escape.
bool isZoomKey(const Act& act);
bool isWindowKey(const Act& act);

// The size a zoom key asks for, from a window of size `window` in a screen with `room`.
QSize zoomedBy(const Act& act, QSize window, QSizeF designed, QSize room);

// The faults of the layout at the window's present size.
QStringList layoutFaults(WindowScene& scene);

// A point of a tile's place worked out from the window's size, where the player aims a click:
// `within` is its fraction of the way across and down (the centre at 0.5, 0.5); global.
QPoint tilePoint(const WindowScene& scene, int tile, QPointF within);

}  // namespace layout_rules
