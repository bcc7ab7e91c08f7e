#include "qt/user_settings.h"

#include <QStandardPaths>

namespace view {

std::unique_ptr<QSettings> userSettings() {
  // Named outright: Qt's own name for a user's key file ends in ".ini", not in the ".conf" the
  // manual page and the README give.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::make_unique<QSettings>(folder + QStringLiteral("/kuminarabe/kuminarabe.conf"),
                                     QSettings::IniFormat);
}

}  // namespace view
