#include "text/ansi_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <utility>

namespace {

constexpr const char* kCodePage = "CP932";
constexpr auto kStateless = QStringConverter::Flag::Stateless;

// Without ICU there is no code page 932; then only ASCII passes and everything else is reported.
bool converterAvailable() {
  static const bool available = QStringDecoder(kCodePage, kStateless).isValid();
  return available;
}

// One converter of each direction per thread serves every text: opening the code page costs far
// more than converting a line. Qt's resetState() keeps an ICU converter's count of bad characters,
// so each use clears it too; a stateless converter carries nothing else from one text to the next.
template <typename Converter>
class ReusedConverter : public Converter {
 public:
  ReusedConverter() : Converter(kCodePage, kStateless) {}
  Converter& afresh() {
    this->resetState();
    this->state.invalidChars = 0;
    return *this;
  }
};

QStringDecoder& decoder() {
  thread_local ReusedConverter<QStringDecoder> converter;
  return converter.afresh();
}

QStringEncoder& encoder() {
  thread_local ReusedConverter<QStringEncoder> converter;
  return converter.afresh();
}

// The converter follows an old PC convention that rotates the control codes 1A, 1C and 7F, while
// the code page maps every control code to itself. None of the three can be part of a double-byte
// character, so they bypass the converter and are copied as they are.
bool isRotatedControl(char16_t c) {
  return c == 0x1A || c == 0x1C || c == 0x7F;
}

// The converter shows an undecodable single byte as SUB. Runs never hold a real 1A (see above),
// so every SUB it returns is such a byte.
constexpr char16_t kConverterSub = 0x1A;

constexpr std::array<std::pair<char16_t, char16_t>, 7> kLookAlikes{{
    {0x301C, 0xFF5E},  // wave dash -> fullwidth tilde
    {0x2212, 0xFF0D},  // minus sign -> fullwidth hyphen-minus
    {0x2016, 0x2225},  // double vertical line -> parallel to
    {0x00A2, 0xFFE0},  // cent sign -> fullwidth cent sign
    {0x00A3, 0xFFE1},  // pound sign -> fullwidth pound sign
    {0x00AC, 0xFFE2},  // not sign -> fullwidth not sign
    {0x2014, 0x2015},  // em dash -> horizontal bar
}};

char16_t mapLookAlike(char16_t c) {
  for (const auto& [from, to] : kLookAlikes) {
    if (c == from) return to;
  }
  return c;
}

AnsiDecoded decodeWithoutConverter(QByteArrayView bytes) {
  AnsiDecoded out;
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    out.text.append(b < 0x80 ? QChar(b) : QChar(QChar::ReplacementCharacter));
    if (b >= 0x80) out.clean = false;
  }
  return out;
}

AnsiDecoded decodeRun(QByteArrayView run) {
  if (!converterAvailable()) return decodeWithoutConverter(run);
  // A blank after the run makes a lead byte cut off at its end show as SUB instead of vanishing;
  // a blank is never the second byte of a character.
  QByteArray padded = run.toByteArray();
  padded.append(' ');
  QStringDecoder& converter = decoder();
  AnsiDecoded out{converter.decode(padded), !converter.hasError()};
  if (out.text.endsWith(u' ')) {
    out.text.chop(1);
  } else {
    out.clean = false;
  }
  out.text.replace(QChar(kConverterSub), QChar(QChar::ReplacementCharacter));
  return out;
}

qsizetype codePointLength(QStringView text, qsizetype i) {
  const bool pair =
      text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

// Encodes one character (one code point, or one lone surrogate); empty when the code page cannot
// hold it.
QByteArray encodeOne(QStringView character) {
  if (!converterAvailable()) {
    const char16_t c = character[0].unicode();
    return character.size() == 1 && c < 0x80 ? QByteArray(1, static_cast<char>(c)) : QByteArray();
  }
  QStringEncoder& converter = encoder();
  QByteArray bytes = converter.encode(character);
  return converter.hasError() ? QByteArray() : bytes;
}

// `original` is the text before the look-alikes were mapped, for naming a bad character.
void encodeRun(QStringView run, QStringView original, qsizetype offset, AnsiEncoded& out) {
  if (converterAvailable()) {
    QStringEncoder& converter = encoder();
    const QByteArray bytes = converter.encode(run);
    if (!converter.hasError()) {
      out.bytes.append(bytes);
      return;
    }
  }
  for (qsizetype i = 0; i < run.size();) {
    const qsizetype length = codePointLength(run, i);
    const QByteArray bytes = encodeOne(run.sliced(i, length));
    if (bytes.isEmpty()) {
      out.bytes.append('?');
      if (out.ok) {
        out.ok = false;
        out.badIndex = offset + i;
        out.badChar = original.sliced(offset + i, length).toString();
      }
    }
    out.bytes.append(bytes);
    i += length;
  }
}

}  // namespace

AnsiDecoded decodeAnsi(QByteArrayView bytes) {
  AnsiDecoded out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= bytes.size(); ++i) {
    const bool atEnd = i == bytes.size();
    const auto b = atEnd ? 0 : static_cast<unsigned char>(bytes[i]);
    if (!atEnd && !isRotatedControl(b)) continue;
    if (i > start) {
      const AnsiDecoded run = decodeRun(bytes.sliced(start, i - start));
      out.text.append(run.text);
      out.clean = out.clean && run.clean;
    }
    if (!atEnd) out.text.append(QChar(b));
    start = i + 1;
  }
  return out;
}

AnsiEncoded encodeAnsi(QStringView text) {
  QString mapped(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) mapped[i] = QChar(mapLookAlike(text[i].unicode()));

  AnsiEncoded out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= mapped.size(); ++i) {
    const bool atEnd = i == mapped.size();
    if (!atEnd && !isRotatedControl(mapped[i].unicode())) continue;
    if (i > start) encodeRun(QStringView(mapped).sliced(start, i - start), text, start, out);
    if (!atEnd) out.bytes.append(static_cast<char>(mapped[i].unicode()));
    start = i + 1;
  }
  return out;
}
