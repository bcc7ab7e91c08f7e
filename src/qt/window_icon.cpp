#include "qt/window_icon.h"

#include <QApplication>
#include <QPixmap>

#include "qt/picture_files.h"

namespace view {

QIcon windowIcon(const QString& dataFolder) {
  // Every size goes to the window system at once, so each is read now, by the PNG reader alone.
  QIcon icon;
  const auto add = [&icon](const QString& file) {
    const QImage image = readPicture(file);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  };
  for (const int size : {16, 32, 48, 64, 128})
    add(dataFolder + QStringLiteral("/icon-%1.png").arg(size));
  add(dataFolder + QStringLiteral("/icon.png"));
  return icon;
}

void setWindowIcons(const QString& dataFolder) {
  QApplication::setWindowIcon(windowIcon(dataFolder));
}

}  // namespace view
