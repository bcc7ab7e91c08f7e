// The ANSI code page decoder. A byte that does not decode stands as U+FFFD and is reported; a
// clean text is never longer than its bytes and survives encoding and decoding again; its lines
// survive being joined with CR LF and split again.
// Dictionary: fuzz/dict/idioms.dict
#include "fuzz/harness.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  const AnsiDecoded decoded = decodeAnsi(bytes);
  fuzz::require(decoded.clean == !decoded.text.contains(QChar(QChar::ReplacementCharacter)),
                "an undecodable byte is reported exactly when it shows");
  fuzz::require(decoded.text.size() <= bytes.size(), "nothing is invented");
  if (decoded.clean) {
    const AnsiEncoded encoded = encodeAnsi(decoded.text);
    fuzz::require(encoded.ok, "a decoded text encodes");
    const AnsiDecoded again = decodeAnsi(encoded.bytes);
    fuzz::require(again.clean && again.text == decoded.text, "and decodes to the same text");
  }
  const QStringList lines = splitLines(decoded.text);
  fuzz::require(splitLines(joinWithCrLf(lines)) == lines, "lines survive CR LF");
  return 0;
}
