#include "qt/image_cache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <memory>

namespace view {

namespace {

// Reads a picture and draws it at `size`, the way a widget draws a picture into its box.
// Safe on any thread: it touches no widget and no pixmap.
QImage readFitted(const QString& path, QSize size, qreal devicePixelRatio) {
  QImage source;
  if (size.isEmpty() || !QImageReader(path).read(&source)) return {};
  const QSize pixels = size * devicePixelRatio;
  if (source.size() == pixels) {  // drawn for this box: nothing to scale
    source.convertTo(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(devicePixelRatio);
    return source;
  }
  // The form a pixmap of this picture would hold, so that the result matches one drawn from it.
  source = std::move(source).convertToFormat(
      source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(devicePixelRatio);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), size), source);
  return out;
}

}  // namespace

QString ImageCache::path(const QString& fileName, qreal devicePixelRatio) const {
  const QString plain = folder_ + QLatin1Char('/') + fileName;
  if (devicePixelRatio <= 1) return plain;
  // A high-density screen takes the picture drawn at twice the size, where there is one.
  QString large = plain;
  large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
  return QFileInfo::exists(large) ? large : plain;
}

const QPixmap& ImageCache::get(const QString& fileName) {
  auto it = cache_.find(fileName);
  if (it == cache_.end()) {
    QPixmap p;
    if (!fileName.isEmpty()) p.load(path(fileName, kFinest));
    it = cache_.insert(fileName, p);
  }
  return *it;
}

QString ImageCache::fittedKey(const QString& fileName, QSize size, qreal devicePixelRatio) const {
  return QStringLiteral("%1 %2x%3 %4")
      .arg(fileName)
      .arg(size.width())
      .arg(size.height())
      .arg(devicePixelRatio);
}

const QPixmap& ImageCache::fitted(const QString& fileName, QSize size, qreal devicePixelRatio) {
  const QString key = fittedKey(fileName, size, devicePixelRatio);
  if (auto it = fitted_.find(key); it != fitted_.end()) return *it;
  QImage image;
  if (auto it = pending_.find(key); it != pending_.end()) {
    image = it->second.get();
    pending_.erase(it);
  } else if (!fileName.isEmpty()) {
    image = readFitted(path(fileName, devicePixelRatio), size, devicePixelRatio);
  }
  return *fitted_.insert(key, QPixmap::fromImage(std::move(image)));
}

void ImageCache::prefetch(const QString& fileName, QSize size, qreal devicePixelRatio) {
  const QString key = fittedKey(fileName, size, devicePixelRatio);
  if (fileName.isEmpty() || fitted_.contains(key) || pending_.count(key)) return;
  auto task = std::make_shared<std::packaged_task<QImage()>>(
      [file = path(fileName, devicePixelRatio), size, devicePixelRatio] {
        return readFitted(file, size, devicePixelRatio);
      });
  pending_.emplace(key, task->get_future());
  QThreadPool::globalInstance()->start([task] { (*task)(); });
}

}  // namespace view
