#include "qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "qt/style.h"

namespace view {

namespace {

QMessageBox::Icon iconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Question:
      return QMessageBox::Question;
    case BoxKind::Warning:
      return QMessageBox::Warning;
    case BoxKind::Notice:
      break;
  }
  return QMessageBox::NoIcon;
}

// Where a box wraps its text at the designed size.
constexpr int kWrapWidth = 500;

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon) {
  return icon == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                       : QStyle::SP_MessageBoxWarning;
}

// The icon at the factor, drawn from the largest drawing the style has up to that size: never
// a small picture blown up, so that at worst it stays at a size it is sharp at.
void zoomIcon(QMessageBox& box, double zoom) {
  if (box.icon() == QMessageBox::NoIcon) return;
  QStyle* style = box.style();
  const int side = qRound(style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * zoom);
  const QIcon icon = style->standardIcon(standardPixmapOf(box.icon()), nullptr, &box);
  box.setIconPixmap(icon.pixmap(QSize(side, side), box.devicePixelRatioF()));
}

// The box keeps the shape it has at the designed size when its text grows. It sizes itself for
// text at the desktop's own size, wrapping at 500 pixels and never wider than 1000 (or the screen
// less 480), which would fold zoomed text into a narrow column taller than the screen: its text
// asks for the width it would have at the designed size, times the factor, within those bounds.
void widenForZoom(QMessageBox& box, double zoom) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QScreen* screen =
      box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (zoom <= 1 || !label || !screen) return;
  const int work = screen->availableGeometry().width();
  const int widest = work <= 1024 ? work : std::min(work - 480, 1000);
  // Besides the text: the icon, and the margins and gaps around and between them.
  const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
  const int beside = box.iconPixmap().deviceIndependentSize().toSize().width() +
                     2 * (margins.left() + margins.right());
  const int natural = QFontMetrics(box.font()).size(Qt::TextExpandTabs, label->text()).width() + 1;
  label->setMinimumWidth(std::min({natural, qRound(kWrapWidth * zoom), widest - beside}));
}

// The margins and gaps of the box's layout at the factor, so that the whole box grows alike.
void zoomLayout(QMessageBox& box, double zoom) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid || zoom == 1) return;
  const QMargins m = grid->contentsMargins();
  grid->setContentsMargins(qRound(m.left() * zoom), qRound(m.top() * zoom),
                           qRound(m.right() * zoom), qRound(m.bottom() * zoom));
  grid->setHorizontalSpacing(qRound(grid->horizontalSpacing() * zoom));
  grid->setVerticalSpacing(qRound(grid->verticalSpacing() * zoom));
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text, double zoom,
                                            QWidget* parent) {
  const QMessageBox::StandardButtons buttons =
      kind == BoxKind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
  auto box = std::make_unique<QMessageBox>(iconOf(kind), QApplication::applicationName(),
                                           displayText(text), buttons, parent);
  box->setFont(toFont(ui::Font{QString(), kBoxTextSize * zoom, false}));
  zoomIcon(*box, zoom);
  zoomLayout(*box, zoom);
  widenForZoom(*box, zoom);
  if (kind == BoxKind::Question) {
    box->setDefaultButton(QMessageBox::Yes);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box->button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  }
  for (QAbstractButton* b : box->buttons()) b->setIcon(QIcon());
  return box;
}

}  // namespace view
