#include "qt/image_cache.h"

#include <QFileInfo>
#include <QPainter>
#include <QThreadPool>
#include <memory>

#include "qt/picture_files.h"

namespace view {

namespace {

// Draws a picture at `size`, the way a widget draws a picture into its box. Safe on any thread:
// it touches no widget and no pixmap.
ImageCache::Fitted fitTo(QImage source, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty() || source.isNull()) return {};
  const QSize drawn = source.size();
  const QSize pixels = size * devicePixelRatio;
  if (source.size() == pixels) {  // drawn for this box: nothing to scale
    source.convertTo(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(devicePixelRatio);
    return {source, drawn};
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
  p.end();
  return {out, drawn};
}

ImageCache::Fitted readFitted(const QString& path, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty()) return {};
  return fitTo(readPicture(path), size, devicePixelRatio);
}

}  // namespace

QString ImageCache::path(const QString& fileName, qreal factor, QSize pixels) const {
  const QString plain = folder_ + QLatin1Char('/') + fileName;
  // The designed size drawn for the designed size: the start reads no other file.
  if (factor <= 1) return plain;
  QString largest = plain;
  for (const int drawn : kDrawnFactors) {
    if (drawn == 1) continue;
    QString file = plain;
    file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(drawn));
    if (drawn + 0.02 < factor || !QFileInfo::exists(file)) continue;
    largest = file;
    // A box rounded up to whole pixels may need a pixel more than the factor gives.
    const QSize size = pictureSize(file);
    if (pixels.isEmpty() || (size.width() >= pixels.width() && size.height() >= pixels.height()))
      return file;
  }
  if (largest == plain) {  // nothing as large as asked: the largest there is
    for (auto it = kDrawnFactors.rbegin(); it != kDrawnFactors.rend(); ++it) {
      QString file = plain;
      file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(*it));
      if (*it > 1 && QFileInfo::exists(file)) return file;
    }
  }
  return largest;
}

const QPixmap& ImageCache::get(const QString& fileName, qreal factor) {
  const QString file = fileName.isEmpty() ? QString() : path(fileName, factor, QSize());
  auto it = cache_.find(file);
  if (it == cache_.end()) {
    QPixmap p;
    if (!file.isEmpty()) p = QPixmap::fromImage(readPicture(file));
    it = cache_.insert(file, p);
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

const QPixmap& ImageCache::fitted(const QString& fileName, QSize size, qreal devicePixelRatio,
                                  qreal scale) {
  const QString key = fittedKey(fileName, size, devicePixelRatio);
  if (auto it = fitted_.find(key); it != fitted_.end()) return *it;
  Fitted made;
  if (auto it = pending_.find(key); it != pending_.end()) {
    made = it->second.get();
    pending_.erase(it);
  } else if (!fileName.isEmpty()) {
    made =
        fitTo(decoded(fileName, path(fileName, devicePixelRatio * scale, size * devicePixelRatio)),
              size, devicePixelRatio);
  }
  // Only the latest size of each picture is kept: a window dragged larger makes a new one at
  // every step.
  const QString previous = lastFitted_.value(fileName);
  if (!previous.isEmpty() && previous != key) {
    fitted_.remove(previous);
    sources_.remove(previous);
  }
  lastFitted_.insert(fileName, key);
  sources_.insert(key, made.source);
  return *fitted_.insert(key, QPixmap::fromImage(std::move(made.image)));
}

const QImage& ImageCache::decoded(const QString& fileName, const QString& file) {
  // A window dragged larger fits every picture again at every step: the drawing it is fitted
  // from is read once. A drag back and forth across the size where a larger drawing takes over
  // switches between two drawings at every step, so the two used last are kept.
  QStringList& files = decodedFor_[fileName];
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kKeptDrawings) decoded_.remove(files.takeLast());
  auto it = decoded_.find(file);
  if (it == decoded_.end()) it = decoded_.insert(file, readPicture(file));
  return *it;
}

QSize ImageCache::sourceOf(const QString& fileName, QSize size, qreal devicePixelRatio) const {
  return sources_.value(fittedKey(fileName, size, devicePixelRatio));
}

void ImageCache::prefetch(const QString& fileName, QSize size, qreal devicePixelRatio,
                          qreal scale) {
  const QString key = fittedKey(fileName, size, devicePixelRatio);
  if (fileName.isEmpty() || fitted_.contains(key) || pending_.count(key)) return;
  auto task = std::make_shared<std::packaged_task<Fitted()>>(
      [file = path(fileName, devicePixelRatio * scale, size * devicePixelRatio), size,
       devicePixelRatio] { return readFitted(file, size, devicePixelRatio); });
  pending_.emplace(key, task->get_future());
  QThreadPool::globalInstance()->start([task] { (*task)(); });
}

}  // namespace view
