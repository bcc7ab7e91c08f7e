#pragma once
// The look of the standard controls of the game's windows (mode buttons, grade list, count box,
// sound box, results table): the desktop style, less its own focus marks, which the window's
// one focus ring replaces, and with a mode button whose checked state reads at a glance.

#include <QProxyStyle>

namespace view {

class GameStyle : public QProxyStyle {
 public:
  GameStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

  // The factor a control's indicator (a mode button's circle, the sound box's square, a
  // drop-down's arrow) and its gap to the caption are drawn at: the window's, so that they grow
  // with the caption beside them. A control never given one is drawn at its designed size.
  static void setScale(QWidget* widget, double scale);
  static double scaleOf(const QWidget* widget);

  // The one instance the game's controls share (a style is not owned by the widgets using it).
  static GameStyle* instance();
};

}  // namespace view
