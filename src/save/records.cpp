/*
 * Converts the two fixed-size records to bytes and back. For each record type one visitLayout
 * overload hands every field with its offset to a Writer or a Reader, so both directions share the
 * same offsets. Writing starts from a zeroed buffer; reading first writes out the record as it
 * stands, lays the given bytes over it and parses the result.
 */
#include "save/records.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// The byte layouts, each written down once and walked by both the writer and the reader.
template <typename Rec, typename Io>
void visitLayout(Rec& r, Io& io) requires std::is_same_v<std::remove_const_t<Rec>, TDataRec1> {
  io.field(0, r.Stage);
  io.field(4, r.Level);
  io.field(8, r.StageClear);
  io.field(9, r.GiveUp);
  io.field(10, r.GameClear);
  io.field(11, r.Kaitothu);
  io.field(12, r.Kyu);
  io.field(16, r.PanelNo);
  io.field(80, r.OutPanelNo);
  io.field(84, r.SpaceNo);
  io.field(88, r.PanelMoveCount);
  io.field(92, r.TotalCount);
  io.field(kDataRec1HighScoreOffset, r.HighScore);
  io.field(112, r.HintHyoji);  // 113..115: padding, left at 0
  io.field(116, r.ShutudaiPanelNo);
  io.field(180, r.ShutudaiNo);
}

template <typename Rec, typename Io>
void visitLayout(Rec& r, Io& io) requires std::is_same_v<std::remove_const_t<Rec>, TSeiseki> {
  io.field(0, r.Kaiden);
  io.field(32, r.Tesu);
  io.field(48, r.HighScore);
}

// No offset is checked here: `data` must point to a buffer of the record's full size. A field
// added to a layout needs the size constant to cover it, as 180 + 4 * 4 = 196 does for the last
// array.
struct Writer {
  char* data;

  void field(int at, qint32 v) { qToLittleEndian(v, data + at); }
  void field(int at, bool v) { data[at] = v ? 1 : 0; }
  // The double travels as its 64-bit pattern, so its byte order in the file is fixed as it is for
  // the integers.
  void field(int at, double v) {
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, data + at);
  }
  // Elements lie back to back: the 16 numbers at offset 16 take bytes 16 to 79, and the next field
  // starts at 80.
  template <typename T, std::size_t N>
  void field(int at, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) field(at + static_cast<int>(i * sizeof(T)), values[i]);
  }
};

struct Reader {
  const char* data;

  void field(int at, qint32& v) { v = qFromLittleEndian<qint32>(data + at); }
  // Any byte but 0 reads as true, so a 2 in the file is written back as 1.
  void field(int at, bool& v) { v = data[at] != 0; }
  void field(int at, double& v) {
    const auto bits = qFromLittleEndian<quint64>(data + at);
    std::memcpy(&v, &bits, sizeof v);
  }
  template <typename T, std::size_t N>
  void field(int at, std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) field(at + static_cast<int>(i * sizeof(T)), values[i]);
  }
};

template <typename Rec>
QByteArray write(const Rec& rec, int size) {
  QByteArray bytes(size, '\0');
  Writer writer{bytes.data()};
  visitLayout(rec, writer);
  return bytes;
}

// The bytes given overwrite the leading part of the record's own bytes, so a field that is cut
// off keeps its old high-order bytes, as if the file had been read straight over the record.
template <typename Rec>
int read(QByteArrayView bytes, Rec& into, int size) {
  QByteArray merged = write(into, size);
  // Bytes beyond the record's size are ignored. With 6 bytes given, the first integer is replaced
  // whole and the second only in its two low bytes.
  const int used = static_cast<int>(std::min<qsizetype>(bytes.size(), size));
  if (used > 0) std::memcpy(merged.data(), bytes.data(), static_cast<std::size_t>(used));
  Reader reader{merged.constData()};
  visitLayout(into, reader);
  return used;
}

}  // namespace

QByteArray toBytes(const TDataRec1& rec) {
  return write(rec, kDataRec1Size);
}
QByteArray toBytes(const TSeiseki& rec) {
  return write(rec, kSeisekiSize);
}

int readInto(QByteArrayView bytes, TDataRec1& into) {
  return read(bytes, into, kDataRec1Size);
}
int readInto(QByteArrayView bytes, TSeiseki& into) {
  return read(bytes, into, kSeisekiSize);
}
