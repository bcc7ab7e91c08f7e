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
    QCOMPARE(cache.get(u"pair.png"_s, 2).size(), QSize(20, 10));
    QCOMPARE(cache.get(u"solo.png"_s, 2).size(), QSize(10, 5));
    QVERIFY(cache.get(u"missing.png"_s, 2).isNull());
  }

  void drawingByFactor_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("source");
    // many.png is drawn at 1, 2, 3 and 6 times its 10 x 5 (no 4x): the smallest drawing that
    // covers the device pixels is read, or the largest there is.
    QTest::newRow("designed size") << 1.0 << 1.0 << QSize(10, 5);
    QTest::newRow("window at 125 %") << 1.0 << 1.25 << QSize(20, 10);
    QTest::newRow("window at 250 %") << 1.0 << 2.5 << QSize(30, 15);
    QTest::newRow("window at 300 %") << 1.0 << 3.0 << QSize(30, 15);
    QTest::newRow("double density at 200 %, no 4x drawing") << 2.0 << 2.0 << QSize(60, 30);
    QTest::newRow("double density at 300 %") << 2.0 << 3.0 << QSize(60, 30);
    QTest::newRow("beyond the largest") << 2.0 << 4.0 << QSize(60, 30);
  }
  void drawingByFactor() {
    QFETCH(qreal, ratio);
    QFETCH(qreal, scale);
    QFETCH(QSize, source);
    QTemporaryDir dir;
    writePicture(dir.filePath(u"many.png"_s), QSize(10, 5), Qt::red);
    for (int n : {2, 3, 6})
      writePicture(dir.filePath(u"many@%1x.png"_s.arg(n)), QSize(10, 5) * n, Qt::blue);
    view::ImageCache cache(dir.path());
    const QSize box = (QSizeF(10, 5) * scale).toSize();
    const QImage shown = cache.fitted(u"many.png"_s, box, ratio, scale).toImage();
    QCOMPARE(shown.size(), box * ratio);
    QCOMPARE(cache.sourceOf(u"many.png"_s, box, ratio), source);
    QCOMPARE(cache.get(u"many.png"_s, ratio * scale).size(), source);
  }

  // A window dragged back and forth across the size where a larger drawing takes over fits the
  // pictures at every step from the drawings read the first time: files rewritten in between
  // (here in black) are not read again.
  void dragAcrossDrawingsReadsEachOnce() {
    QTemporaryDir dir;
    writePicture(dir.filePath(u"many.png"_s), QSize(10, 5), Qt::red);
    writePicture(dir.filePath(u"many@2x.png"_s), QSize(20, 10), Qt::blue);
    writePicture(dir.filePath(u"many@3x.png"_s), QSize(30, 15), Qt::green);
    view::ImageCache cache(dir.path());
    const QSize atTwice(20, 10), justBeyond(21, 11);  // the second needs the 3x drawing
    const auto centre = [&](QSize box, qreal scale) {
      const QImage shown = cache.fitted(u"many.png"_s, box, 1, scale).toImage();
      return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    QCOMPARE(centre(atTwice, 2.0), QColor(Qt::blue));
    QCOMPARE(centre(justBeyond, 2.1), QColor(Qt::green));
    for (int n : {2, 3})
      writePicture(dir.filePath(u"many@%1x.png"_s.arg(n)), QSize(10, 5) * n, Qt::black);
    for (int step = 0; step < 3; ++step) {
      QCOMPARE(centre(atTwice, 2.0), QColor(Qt::blue));
      QCOMPARE(centre(justBeyond, 2.1), QColor(Qt::green));
    }
  }
};

QTEST_MAIN(ImageCacheTest)
#include "test_image_cache.moc"
