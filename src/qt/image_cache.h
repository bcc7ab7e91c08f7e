#pragma once
// Pictures of the Data folder, loaded on first use; a missing file gives a null pixmap.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <future>
#include <map>

namespace view {

class ImageCache {
 public:
  explicit ImageCache(QString dataFolder) : folder_(std::move(dataFolder)) {}

  // The picture as stored, in its finest drawing (it is drawn transformed), kept once loaded.
  const QPixmap& get(const QString& fileName);

  // The picture scaled once to the size it is shown at (the files are drawn for high-density
  // screens): a repaint is then a plain copy, and only the smaller copy is kept.
  const QPixmap& fitted(const QString& fileName, QSize size, qreal devicePixelRatio);

  // Starts reading and scaling a picture that is about to be shown on another thread, so that
  // it is ready (or nearly) when the first frame is painted; `fitted` takes the result.
  void prefetch(const QString& fileName, QSize size, qreal devicePixelRatio);

 private:
  QString fittedKey(const QString& fileName, QSize size, qreal devicePixelRatio) const;
  // The file of a picture for a screen of this density: "name@2x.png" beside "name.png" is
  // the same picture drawn at twice the size.
  QString path(const QString& fileName, qreal devicePixelRatio) const;
  static constexpr qreal kFinest = 2;

  QString folder_;
  QHash<QString, QPixmap> cache_;
  QHash<QString, QPixmap> fitted_;
  std::map<QString, std::future<QImage>> pending_;  // by fitted key
};

}  // namespace view
