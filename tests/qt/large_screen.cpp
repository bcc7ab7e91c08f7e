/*
 * Describes one offscreen screen in a JSON file and names that file in QT_QPA_PLATFORM, which Qt
 * reads as the application starts.
 */
#include "large_screen.h"

#include <QFile>
#include <QTemporaryDir>

bool useLargeScreen(const QTemporaryDir& dir) {
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A QT_SCALE_FACTOR of 2 gives 7680 x 4800, which is 3840 x 2400 again once Qt divides by it.
  const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                           : 1.0;
  file.write(QStringLiteral(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": %1,
             "height": %2, "logicalDpi": 96}]})")
                 .arg(qRound(3840 * ratio))
                 .arg(qRound(2400 * ratio))
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
  return true;
}
