#include "qt/game_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace view {

namespace {

// The colours below come from the control's palette, which the window's look sets (see
// Look::onBackground): the caption's, the box's face, edge and tick, and a shade of the ground.

// The mode buttons stand on the window's ground with light captions: their circle is drawn in
// the caption's colour, and the checked one filled, so that which mode is on reads at any scale.
void drawModeIndicator(const QStyleOption& option, QPainter& painter) {
  const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = qMin(box.width(), box.height());
  const QRectF circle(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  const QColor ink = option.palette.color(QPalette::WindowText);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ink, qMax<qreal>(1.5, side / 9)));
  painter.setBrush(option.palette.color(QPalette::Shadow));
  painter.drawEllipse(circle.adjusted(side / 16, side / 16, -side / 16, -side / 16));
  if (option.state & QStyle::State_On) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal inset = side * 0.28;
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
  }
  painter.restore();
}

// The sound box: a square in the box's face colour with a dark edge, and a tick thick enough
// to tell on from off at a glance, drawn at the control's size.
void drawCheckIndicator(const QStyleOption& option, QPainter& painter) {
  const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = qMin(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(option.palette.color(QPalette::Dark), qMax<qreal>(1, side / 14)));
  painter.setBrush(option.palette.color(QPalette::Base));
  painter.drawRoundedRect(square, side / 8, side / 8);
  if (option.state & QStyle::State_On) {
    QPen tick(option.palette.color(QPalette::Text), qMax<qreal>(1.5, side / 6.5));
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    painter.setPen(tick);
    painter.setBrush(Qt::NoBrush);
    const auto at = [&](qreal x, qreal y) {
      return QPointF(square.left() + x * side, square.top() + y * side);
    };
    painter.drawPolyline(QPolygonF{at(0.22, 0.52), at(0.42, 0.72), at(0.78, 0.28)});
  }
  painter.restore();
}

// A drop-down's arrow, filling the arrow's place as the list's text fills its own.
void drawDropDownArrow(const QStyleOptionComboBox& option, const QRect& place, QPainter& painter) {
  const qreal width = qMin(place.width() * 0.5, place.height() * 0.5);
  const QPointF centre = QRectF(place).center();
  const QPolygonF arrow{centre + QPointF(-width / 2, -width / 4),
                        centre + QPointF(width / 2, -width / 4), centre + QPointF(0, width / 4)};
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(option.palette.color(group, QPalette::ButtonText));
  painter.drawPolygon(arrow);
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
    case PE_IndicatorCheckBox:
      drawCheckIndicator(*option, *painter);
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
      // The desktop's arrow keeps its few pixels at any size: the game draws its own.
      QStyleOptionComboBox plain = withoutFocus(*combo);
      plain.subControls &= ~SC_ComboBoxArrow;
      QProxyStyle::drawComplexControl(control, &plain, painter, widget);
      if (combo->subControls & SC_ComboBoxArrow)
        drawDropDownArrow(*combo, subControlRect(control, combo, SC_ComboBoxArrow, widget),
                          *painter);
      return;
    }
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect GameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
  const QRect designed = QProxyStyle::subControlRect(control, option, part, widget);
  if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
    return designed;
  // The arrow's place grows with the factor, at the right edge; the text keeps the rest.
  const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
  const int width = qMin(qRound(arrow.width() * scaleOf(widget)), option->rect.width() / 2);
  const QRect grown(arrow.right() + 1 - width, arrow.top(), width, arrow.height());
  if (part == SC_ComboBoxArrow) return grown;
  QRect field = designed;
  field.setRight(qMin(field.right(), grown.left() - 1));
  return field;
}

}  // namespace view
