#include "qt/window_icon.h"

#include <QApplication>

namespace view {

QIcon windowIcon(const QString& dataFolder) {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128})
    icon.addFile(dataFolder + QStringLiteral("/icon-%1.png").arg(size), QSize(size, size));
  icon.addFile(dataFolder + QStringLiteral("/icon.png"), QSize(256, 256));
  return icon;
}

void setWindowIcons(const QString& dataFolder) {
  QApplication::setWindowIcon(windowIcon(dataFolder));
}

}  // namespace view
