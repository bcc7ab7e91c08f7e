#include "qt/user_settings.h"

namespace view {

std::unique_ptr<QSettings> userSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("kuminarabe"), QStringLiteral("kuminarabe"));
}

}  // namespace view
