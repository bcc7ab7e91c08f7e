/*
 * Turns one input of the random player into a short text for the log, such as "wheel 2 (40,52)
 * board". Pointer inputs share one ending, made of the position after the move and the name in
 * `where`; the others print just the values that belong to their kind.
 */
#include "act.h"

#include <QKeySequence>

QString Act::text() const {
  const QString at = QStringLiteral("(%1,%2) %3").arg(to.x()).arg(to.y()).arg(where);
  switch (kind) {
    case Rest:
      return QStringLiteral("rest");
    case Tick:
      return QStringLiteral("tick");
    case Click:
      return QStringLiteral("click ") + at +
             (aimedTile >= 0 ? QStringLiteral(" aimed at tile %1").arg(aimedTile) : QString());
    case DoubleClick:
      return QStringLiteral("double click ") + at;
    case RightClick:
      return QStringLiteral("right click ") + at;
    case Wheel:
      return QStringLiteral("wheel %1 ").arg(wheelSteps) + at;
    case Move:
      return QStringLiteral("move ") + at;
    case Key:
      // Key and modifiers are joined into one combination, so Ctrl with plus prints as a shortcut
      // would.
      return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString()) +
             (focus ? QStringLiteral(" on ") + where : QString());
    case Restart:
      return QStringLiteral("close and start again");
    case Resize:
      return QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
    case Maximise:
      return QStringLiteral("maximise");
    case Type:
      return QStringLiteral("type %1%2")
          .arg(typed, composed ? QStringLiteral(" (composed)") : QString());
  }
  return {};
}
