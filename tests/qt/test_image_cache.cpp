// Pictures by screen density: "name.png" is drawn at the size it is shown at, "name@2x.png" at
// twice that; a screen of ordinary density reads the first, a high-density one the second where
// there is one, and each is fitted to the box it is shown in.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/image_cache.h"

using namespace Qt::StringLiterals;

namespace {

void writePicture(const QString& path, QSize size, QColor color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QVERIFY(image.save(path));
}

}  // namespace

class ImageCacheTest : public QObject {
  Q_OBJECT

 private slots:
  void fileByDensity_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("prefetched");
    QTest::addColumn<QColor>("seen");
    // pair.png is red at 10 × 5 and blue at 20 × 10 as pair@2x.png; solo.png is only green.
    for (bool prefetched : {false, true}) {
      const char* how = prefetched ? "read ahead" : "read when painted";
      QTest::addRow("ordinary screen, %s", how)
          << u"pair.png"_s << 1.0 << prefetched << QColor(Qt::red);
      QTest::addRow("double density, %s", how)
          << u"pair.png"_s << 2.0 << prefetched << QColor(Qt::blue);
      QTest::addRow("1.5 density, %s", how)
          << u"pair.png"_s << 1.5 << prefetched << QColor(Qt::blue);
      QTest::addRow("no large drawing, %s", how)
          << u"solo.png"_s << 2.0 << prefetched << QColor(Qt::green);
    }
  }
  void fileByDensity() {
    QFETCH(QString, file);
    QFETCH(qreal, ratio);
    QFETCH(bool, prefetched);
    QFETCH(QColor, seen);
    QTemporaryDir dir;
    writePicture(dir.filePath(u"pair.png"_s), QSize(10, 5), Qt::red);
    writePicture(dir.filePath(u"pair@2x.png"_s), QSize(20, 10), Qt::blue);
    writePicture(dir.filePath(u"solo.png"_s), QSize(10, 5), Qt::green);
    view::ImageCache cache(dir.path());
    const QSize box(10, 5);
    if (prefetched) cache.prefetch(file, box, ratio);
    const QImage shown = cache.fitted(file, box, ratio).toImage();
    QCOMPARE(shown.size(), box * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), seen);
  }

  // A picture drawn turned (the new-record badge) takes the finest drawing there is.
  void turnedPictureTakesTheLargeDrawing() {
    QTemporaryDir dir;
    writePicture(dir.filePath(u"pair.png"_s), QSize(10, 5), Qt::red);
    writePicture(dir.filePath(u"pair@2x.png"_s), QSize(20, 10), Qt::blue);
    writePicture(dir.filePath(u"solo.png"_s), QSize(10, 5), Qt::green);
    view::ImageCache cache(dir.path());
    QCOMPARE(cache.get(u"pair.png"_s).size(), QSize(20, 10));
    QCOMPARE(cache.get(u"solo.png"_s).size(), QSize(10, 5));
    QVERIFY(cache.get(u"missing.png"_s).isNull());
  }
};

QTEST_MAIN(ImageCacheTest)
#include "test_image_cache.moc"
