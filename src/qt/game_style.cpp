#include "qt/game_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace view {

namespace {

// The mode buttons stand on the window's green with white captions: their circle is drawn in
// the same white, and the checked one filled, so that which mode is on reads at any scale.
void drawModeIndicator(const QStyleOption& option, QPainter& painter) {
  const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = qMin(box.width(), box.height());
  const QRectF circle(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  const QColor white = option.palette.color(QPalette::WindowText);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(white, qMax<qreal>(1.5, side / 9)));
  painter.setBrush(QColor(0, 0, 0, 70));  // a shade of the green: the empty circle reads as one
  painter.drawEllipse(circle.adjusted(side / 16, side / 16, -side / 16, -side / 16));
  if (option.state & QStyle::State_On) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    const qreal inset = side * 0.28;
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
  }
  painter.restore();
}

// The option without its focus state: the window's ring shows the focus instead.
template <typename Option>
Option withoutFocus(const Option& option) {
  Option copy(option);
  copy.state &= ~QStyle::State_HasFocus;
  return copy;
}

// Kept on the control itself: one style serves the controls of every window.
constexpr char kScaleProperty[] = "kuminarabeScale";

}  // namespace

GameStyle::GameStyle() = default;  // over the desktop's own style

GameStyle* GameStyle::instance() {
  static GameStyle* style = new GameStyle;  // lives as long as the program's widgets
  return style;
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      return;
    case PE_IndicatorRadioButton:
      drawModeIndicator(*option, *painter);
      return;
    case PE_PanelLineEdit:
    case PE_FrameLineEdit: {
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        const QStyleOptionFrame plain = withoutFocus(*frame);
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        return;
      }
      break;
    }
    case PE_PanelItemViewRow: {
      // The results are read, not picked: no cell's row is filled as selected.
      if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        QStyleOptionViewItem plain(*row);
        plain.state &= ~State_Selected;
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        return;
      }
      break;
    }
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  const int designed = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return qRound(designed * scaleOf(widget));
    default:
      return designed;
  }
}

void GameStyle::setScale(QWidget* widget, double scale) {
  if (scaleOf(widget) == scale) return;
  widget->setProperty(kScaleProperty, scale);
  widget->updateGeometry();
  widget->update();
}

double GameStyle::scaleOf(const QWidget* widget) {
  if (!widget) return 1;
  bool ok = false;
  const double scale = widget->property(kScaleProperty).toDouble(&ok);
  return ok && scale > 0 ? scale : 1;
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (control == CC_ComboBox) {
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
      const QStyleOptionComboBox plain = withoutFocus(*combo);
      QProxyStyle::drawComplexControl(control, &plain, painter, widget);
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace view
