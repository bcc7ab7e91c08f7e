#pragma once
// The settings a person may change without rebuilding, and what the windows remember:
// ~/.config/kuminarabe/kuminarabe.conf, a plain key file a person can edit.

#include <QSettings>
#include <memory>

namespace view {

std::unique_ptr<QSettings> userSettings();

}  // namespace view
