#pragma once
// The one place where the windows' designed units become pixels. A window drawn at its designed
// size grows by one factor, s = min(width / designed width, height / designed height), with the
// content centred; the models keep their designed units and never learn the window's size.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include "ui/controls.h"

class QWidget;

namespace view {

class Viewport {
 public:
  explicit Viewport(QSizeF designed) : designed_(designed) {}

  // Fits the designed content into a window of this size.
  void fit(QSize window);

  double scale() const { return scale_; }
  QPointF offset() const { return offset_; }
  // The designed size times `scale`, in whole pixels.
  QSize designedAt(double scale) const;

  // A designed rectangle of the window, in pixels: its corners are rounded, so neighbours share
  // an edge at any factor.
  QRect toPixels(const QRectF& designed) const;
  // A designed rectangle that keeps its (scaled) distance to the window's `edges`: held by two
  // opposite edges it takes the room the window has beyond the scaled design; held by none on
  // an axis it stays centred with the rest.
  QRect anchored(const QRectF& designed, Qt::Edges edges) const;
  // A designed length (a ring's width, an indent) in whole pixels, without the centring offset.
  int pixels(double designed) const;
  // The model's font at the size it is shown.
  ui::Font scaled(const ui::Font& font) const;
  QFont font(const ui::Font& font) const;

 private:
  QSizeF designed_;
  double scale_ = 1;
  QPointF offset_;
  QSizeF window_;
};

// Puts a control's widget where the window shows it, held to `edges`, and shows or greys it as
// the model says.
void place(QWidget* widget, const ui::Control& control, const Viewport& viewport, Qt::Edges edges);

}  // namespace view
