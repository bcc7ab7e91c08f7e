#pragma once
// Pictures of the Data folder, loaded on first use; a missing file gives a null pixmap.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <future>
#include <map>

namespace view {

class ImageCache {
 public:
  // Each picture is drawn at its designed size ("name.png") and at these multiples of it
  // ("name@2x.png" and so on), so that a picture is never shown larger than it was drawn: up to
  // the largest zoom on a screen of double density.
  static constexpr std::array<int, 5> kDrawnFactors{1, 2, 3, 4, 6};

  explicit ImageCache(QString dataFolder) : folder_(std::move(dataFolder)) {}

  // The picture in the smallest drawing that covers `factor` device pixels per designed unit
  // (it is drawn transformed), kept once loaded.
  const QPixmap& get(const QString& fileName, qreal factor);

  // The picture scaled once to the size it is shown at, from a drawing at least that large: a
  // repaint is then a plain copy, and only the smaller copy is kept. `scale` is the window's
  // factor over its designed size, `size` the box on screen.
  const QPixmap& fitted(const QString& fileName, QSize size, qreal devicePixelRatio,
                        qreal scale = 1);

  // Starts reading and scaling a picture that is about to be shown on another thread, so that
  // it is ready (or nearly) when the first frame is painted; `fitted` takes the result.
  void prefetch(const QString& fileName, QSize size, qreal devicePixelRatio, qreal scale = 1);

  // The size of the drawing a fitted picture was made from (empty before it was made).
  QSize sourceOf(const QString& fileName, QSize size, qreal devicePixelRatio) const;

  struct Fitted {
    QImage image;
    QSize source;
  };

 private:
  QString fittedKey(const QString& fileName, QSize size, qreal devicePixelRatio) const;
  // The file of the smallest drawing of a picture at least `factor` times its designed size
  // ("name@3x.png" beside "name.png") and at least `pixels` large, or the largest there is.
  QString path(const QString& fileName, qreal factor, QSize pixels) const;
  // The drawing in `file`, read once and kept while it is one of the last two `fileName` was
  // fitted from.
  const QImage& decoded(const QString& fileName, const QString& file);

  // How many drawings of one picture are kept decoded.
  static constexpr qsizetype kKeptDrawings = 2;

  QString folder_;
  QHash<QString, QPixmap> cache_;
  QHash<QString, QPixmap> fitted_;
  QHash<QString, QSize> sources_;
  QHash<QString, QString> lastFitted_;      // each picture's fitted key
  QHash<QString, QImage> decoded_;          // by file
  QHash<QString, QStringList> decodedFor_;  // each picture's files in `decoded_`, last first
  std::map<QString, std::future<Fitted>> pending_;  // by fitted key
};

}  // namespace view
