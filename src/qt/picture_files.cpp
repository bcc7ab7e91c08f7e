#include "qt/picture_files.h"

#include <QFile>
#include <QImageReader>
#include <cstring>

namespace view {

namespace {

constexpr char kMagic[4] = {'K', 'P', 'I', 'X'};
constexpr quint32 kByteOrder = 0x01020304;
constexpr qsizetype kHeaderSize = 32;

struct Header {
  char magic[4];
  quint32 byteOrder;
  quint32 width;
  quint32 height;
  quint32 format;
  char zeros[12];
};
static_assert(sizeof(Header) == kHeaderSize);

bool knownFormat(quint32 format) {
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

// The whole file's length that a header announces, or -1 for a header that is not ours.
qint64 announcedSize(const Header& h) {
  static constexpr char kZeros[sizeof(Header::zeros)] = {};
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.byteOrder != kByteOrder ||
      !knownFormat(h.format) || std::memcmp(h.zeros, kZeros, sizeof kZeros) != 0)
    return -1;
  if (h.width < 1 || h.height < 1 || h.width > kRawPictureMaxSide || h.height > kRawPictureMaxSide)
    return -1;
  return kHeaderSize + qint64(h.width) * h.height * 4;
}

// The Data folder holds PNGs only: the reader takes them as such, without asking the plugins.
void readAsPng(QImageReader& reader) {
  reader.setFormat("png");
  reader.setAutoDetectImageFormat(false);
}

Header headerOf(const QByteArray& bytes) {
  Header h{};
  if (bytes.size() >= kHeaderSize) std::memcpy(&h, bytes.constData(), kHeaderSize);
  return h;
}

}  // namespace

QString rawPicturePath(const QString& pngPath) {
  const qsizetype dot = pngPath.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = pngPath.lastIndexOf(QLatin1Char('/'));
  return (dot > slash ? pngPath.left(dot) : pngPath) + QStringLiteral(".argb");
}

QByteArray encodeRawPicture(const QImage& image) {
  const QImage pixels = image.convertToFormat(
      image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.byteOrder = kByteOrder;
  h.width = quint32(pixels.width());
  h.height = quint32(pixels.height());
  h.format = quint32(pixels.format());
  QByteArray bytes(reinterpret_cast<const char*>(&h), kHeaderSize);
  const qsizetype row = qsizetype(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
  return bytes;
}

QImage decodeRawPicture(QByteArray bytes) {
  const Header h = headerOf(bytes);
  if (bytes.size() < kHeaderSize || announcedSize(h) != bytes.size()) return {};
  // The image draws straight from the buffer, which it keeps until the last copy of it goes.
  auto* kept = new QByteArray(std::move(bytes));
  return QImage(
      reinterpret_cast<const uchar*>(kept->constData() + kHeaderSize), int(h.width), int(h.height),
      qsizetype(h.width) * 4, QImage::Format(h.format),
      [](void* buffer) { delete static_cast<QByteArray*>(buffer); }, kept);
}

QImage readRawPicture(const QString& path) {
  QFile file(path);
  // Read, not mapped: a file cut short while it is in use cannot then bring the game down.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  Header h{};
  if (file.read(reinterpret_cast<char*>(&h), kHeaderSize) != kHeaderSize) return {};
  const qint64 size = announcedSize(h);
  if (size < 0 || file.size() != size) return {};
  file.seek(0);
  return decodeRawPicture(file.read(size));
}

QImage readPicture(const QString& pngPath) {
  if (QImage pixels = readRawPicture(rawPicturePath(pngPath)); !pixels.isNull()) return pixels;
  QImageReader reader(pngPath);
  readAsPng(reader);
  return reader.read();
}

QSize pictureSize(const QString& pngPath) {
  QImageReader reader(pngPath);
  readAsPng(reader);
  return reader.size();
}

}  // namespace view
