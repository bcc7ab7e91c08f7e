// The plain-pixel pictures of the first frame: what the build writes reads back as the PNG it was
// made from, and anything that is not such a file (cut short, grown, another machine's, damaged)
// reads as nothing, so that the window falls back to the PNG.
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "qt/image_cache.h"
#include "qt/picture_files.h"

using namespace Qt::StringLiterals;

namespace {

// A small picture with every kind of pixel: opaque, half-transparent and clear.
QImage sample() {
  QImage image(7, 3, QImage::Format_ARGB32);
  // Columns run from clear to faint: x = 0 gets alpha 0, which also keeps the division away from
  // zero, x = 1 gets 255, x = 2 gets 127 and x = 6 gets 42.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgba(30 * x, 80 * y, 200, x == 0 ? 0 : 255 / x));
  return image;
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Gives the picture in the pixel format the PNG reader chooses, which need not be the format it
// was drawn in.
QImage throughPng(const QImage& image) {
  return QImage::fromData(png(image), "PNG");
}

// The file is closed when this returns, so a reader can open it at once. A failed check marks the
// test as failed but leaves only this helper, not the caller.
void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Overwrites four bytes in the machine's own byte order; memcpy allows any alignment. The caller
// keeps offset + 4 within the array. data() detaches shared bytes first, so other copies stay as
// they were.
void setWord(QByteArray& bytes, int offset, quint32 value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace

class PictureFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void readsBackWhatThePngShows_data() {
    QTest::addColumn<bool>("opaque");
    QTest::newRow("with alpha") << false;
    QTest::newRow("opaque") << true;
  }
  void readsBackWhatThePngShows() {
    QFETCH(bool, opaque);
    QImage drawn = sample();
    // RGB32 has no alpha, so the PNG decodes as opaque and the plain file should read back as
    // RGB32 rather than premultiplied.
    if (opaque) drawn = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage decoded = throughPng(drawn);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pic.argb"_s);
    write(path, view::encodeRawPicture(decoded));
    const QImage read = view::readRawPicture(path);
    QCOMPARE(read.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // Premultiplying rounds the colours of half-transparent pixels and QImage compares formats
    // too, so the expected picture goes through the same conversion.
    QCOMPARE(read, decoded.convertToFormat(read.format()));
  }

  void refusesWhatIsNotSuchAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = view::encodeRawPicture(sample());
    const auto changed = [&good](int offset, quint32 value) {
      QByteArray b = good;
      setWord(b, offset, value);
      return b;
    };
    QTest::newRow("empty") << QByteArray();
    // The header takes 32 bytes, so this keeps all of it and no pixel.
    QTest::newRow("header only") << good.left(32);
    QTest::newRow("a byte short") << good.chopped(1);
    QTest::newRow("a byte more") << good + '\0';
    QTest::newRow("another magic") << changed(0, 0x58495050);
    QTest::newRow("another byte order") << changed(4, 0x04030201);
    QTest::newRow("no width") << changed(8, 0);
    QTest::newRow("no height") << changed(12, 0);
    QTest::newRow("too wide") << changed(8, view::kRawPictureMaxSide + 1);
    // Neither side is over the limit here, so the refusal has to come from comparing the size
    // claimed with the few pixel bytes present.
    QTest::newRow("the largest size, without its pixels") << [&good] {
      QByteArray b = good;
      setWord(b, 8, view::kRawPictureMaxSide);
      setWord(b, 12, view::kRawPictureMaxSide);
      return b;
    }();
    // A format QImage knows, but with three bytes a pixel instead of four.
    QTest::newRow("another pixel form") << changed(16, QImage::Format_RGB888);
    QTest::newRow("reserved bytes set") << changed(24, 1);
    QTest::newRow("a PNG") << png(sample());
  }
  // Each row goes through both entrances, the bytes in memory and the same bytes in a file.
  void refusesWhatIsNotSuchAFile() {
    QFETCH(QByteArray, bytes);
    QVERIFY(view::decodeRawPicture(bytes).isNull());
    QTemporaryDir dir;
    write(dir.filePath(u"bad.argb"_s), bytes);
    QVERIFY(view::readRawPicture(dir.filePath(u"bad.argb"_s)).isNull());
  }

  void missingFileReadsAsNothing() {
    QVERIFY(view::readRawPicture(u"/nonexistent/pic.argb"_s).isNull());
  }

  // Every cut of a good file, and random damage to its bytes: nothing, or a picture whose pixels
  // are exactly the bytes after the header.
  void damageNeverBreaksTheReader() {
    const QByteArray good = view::encodeRawPicture(sample());
    for (qsizetype cut = 0; cut < good.size(); ++cut)
      QVERIFY2(view::decodeRawPicture(good.left(cut)).isNull(), qPrintable(QString::number(cut)));
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    QRandomGenerator random(42);
    for (int round = 0; round < 2000; ++round) {
      QByteArray bytes = good;
      // One to four hits; a byte may be hit twice or receive the value it already had.
      const int flips = 1 + random.bounded(4);
      for (int i = 0; i < flips; ++i)
        bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
      const QImage image = view::decodeRawPicture(bytes);
      // Damage to the pixels alone cannot be noticed by size, so a picture is allowed as well as
      // nothing.
      if (image.isNull()) continue;
      QCOMPARE(image.size(), sample().size());
      // Rows carry no padding: 7 × 3 pixels of 4 bytes make 84, the file's 116 less its header.
      QCOMPARE(image.sizeInBytes(), bytes.size() - 32);
    }
  }

  void pathBesideThePng_data() {
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("raw");
    QTest::newRow("designed size") << u"/d/Data/title.png"_s << u"/d/Data/title.argb"_s;
    QTest::newRow("drawn larger") << u"/d/Data/title@2x.png"_s << u"/d/Data/title@2x.argb"_s;
    // The name has no suffix to replace, so ".argb" is added and the dot in "a.b" must not be
    // taken for one.
    QTest::newRow("a dot in the folder") << u"/d/a.b/title"_s << u"/d/a.b/title.argb"_s;
  }
  void pathBesideThePng() {
    QFETCH(QString, png);
    QFETCH(QString, raw);
    QCOMPARE(view::rawPicturePath(png), raw);
  }

  // The window shows the plain pixels when they are good, and the PNG when they are not: the
  // two are told apart here by their colours.
  void windowFallsBackToThePng_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QColor>("seen");
    QTest::newRow("good pixels") << false << QColor(Qt::blue);
    QTest::newRow("damaged pixels") << true << QColor(Qt::red);
  }
  void windowFallsBackToThePng() {
    QFETCH(bool, damaged);
    QFETCH(QColor, seen);
    QTemporaryDir dir;
    QImage red(10, 5, QImage::Format_ARGB32), blue(10, 5, QImage::Format_ARGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QVERIFY(red.save(dir.filePath(u"pic.png"_s)));
    QByteArray pixels = view::encodeRawPicture(blue);
    // Four bytes are one pixel: the header stays good but the length no longer fits it.
    if (damaged) pixels.chop(4);
    write(dir.filePath(u"pic.argb"_s), pixels);
    for (bool prefetched : {false, true}) {
      // A new cache each round, so the prefetched round cannot be answered from the earlier one.
      view::ImageCache cache(dir.path());
      if (prefetched) cache.prefetch(u"pic.png"_s, QSize(10, 5), 1);
      const QImage shown = cache.fitted(u"pic.png"_s, QSize(10, 5), 1).toImage();
      QCOMPARE(shown.pixelColor(5, 2), seen);
    }
  }
};

QTEST_MAIN(PictureFilesTest)
#include "test_picture_files.moc"
