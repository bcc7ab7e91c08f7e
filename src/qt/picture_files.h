#pragma once
// The pictures of the Data folder as files. Each is a PNG; those of the window's first frame are
// also kept as their pixels, so that the start shows them without inflating and decoding a PNG:
// "name.argb" beside "name.png", written at build time from the PNG itself.
//
// The file: a header of 32 bytes, then the rows top to bottom, 4 bytes a pixel, no padding.
//   0  "KPIX"
//   4  0x01020304 as a 32-bit word of the machine that wrote it (another byte order is refused)
//   8  width, 12 height (32-bit words, 1 to kMaxSide)
//  16  the pixels' form: QImage::Format_ARGB32_Premultiplied or QImage::Format_RGB32
//  20  twelve bytes of zeros
// The file is exactly that long; anything else is not such a file.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace view {

inline constexpr int kRawPictureMaxSide = 16384;

// The file that holds the pixels of the picture in `pngPath` ("title@2x.png" → "title@2x.argb").
QString rawPicturePath(const QString& pngPath);

// The picture as the window shows it: the PNG's pixels, premultiplied when it has an alpha
// channel, in the file's format.
QByteArray encodeRawPicture(const QImage& image);

// The pixels read into one buffer that the image holds, not copied again; a null image when the
// file is missing, unreadable, short, long or not of the format above (the caller falls back to
// the PNG).
QImage readRawPicture(const QString& path);
QImage decodeRawPicture(QByteArray bytes);

// The picture in `pngPath`: its pixels beside it when they are there and sound, else the PNG,
// read by Qt's own PNG reader (a reader left to guess would load every installed image plugin to
// ask it about the file). A null image when neither can be read.
QImage readPicture(const QString& pngPath);
// The size of the PNG in `pngPath`, from its header alone; empty when it cannot be read.
QSize pictureSize(const QString& pngPath);

}  // namespace view
