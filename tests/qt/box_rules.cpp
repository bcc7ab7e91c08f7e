/*
 * Lists what is wrong with a window on screen, one text per fault, so an empty list is a pass. Any
 * widget is held to the work area; a QMessageBox then has its text size and button icons checked
 * too.
 */
#include "box_rules.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "qt/message_box.h"

namespace {

bool textAt(const QWidget& w, double factor) {
  return std::abs(w.fontInfo().pixelSize() - view::kBoxTextSize * factor) <= 1;
}

QString describe(const QWidget& w) {
  return QStringLiteral("%1 \"%2\" at %3 px")
      .arg(QString::fromLatin1(w.metaObject()->className()), w.property("text").toString())
      .arg(w.fontInfo().pixelSize());
}

}  // namespace

QStringList boxFaults(QWidget& box, double factor) {
  QStringList faults;
  if (box.screen() && !box.screen()->availableGeometry().contains(box.frameGeometry()))
    faults << QStringLiteral("%1 leaves the work area").arg(describe(box));
  auto* message = qobject_cast<QMessageBox*>(&box);
  if (!message) return faults;
  // QMessageBox gives its text label this object name internally; if the lookup finds nothing,
  // that is reported as a fault rather than passed over.
  const auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label || !textAt(*label, factor))
    faults << QStringLiteral("a box's text not at %1: %2")
                  .arg(factor)
                  .arg(label ? describe(*label) : QStringLiteral("none"));
  for (const QAbstractButton* b : message->buttons()) {
    if (!b->icon().isNull()) faults << QStringLiteral("an icon on the button %1").arg(b->text());
    if (!textAt(*b, factor)) faults << describe(*b);
  }
  return faults;
}
