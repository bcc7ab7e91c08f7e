// "NewTuikamondai.txt" without playing: parsed as the game parses it, saved as the editor saves
// it and read back. A file the code page holds comes back line for line and parses the same; one
// with a character it cannot hold is not written at all.
// Dictionary: fuzz/dict/idioms.dict
#include "file/file_bytes.h"
#include "fuzz/harness.h"
#include "fuzz/write_back.h"
#include "pool/idiom_list.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const QString file = QStringLiteral("NewTuikamondai.txt");
  fuzz::putUserFile(file, bytes);
  const std::optional<AnsiLines> read = readAnsiLines(fuzz::userPath(file));
  fuzz::require(read.has_value(), "the file is read");
  const IdiomList list = parseTuikaMondai(read->lines);
  fuzz::require(list.imi.size() == list.size() && list.yomi.size() == list.size(), "whole groups");
  fuzz::require(list.size() <= std::max<qsizetype>(0, read->lines.size() - kTuikaHeaderLines) / 3,
                "no group without its three lines");
  for (const QString& idiom : list.jukugo) fuzz::require(idiom.size() == 4, "four code units");

  const AnsiWriteResult saved = writeAnsiLines(fuzz::userPath(file), read->lines);
  fuzz::require(saved.error != AnsiWriteError::Io, "saved into the harness's folder");
  fuzz::require(
      (saved.error == AnsiWriteError::Unencodable) == !encodeAnsi(joinWithCrLf(read->lines)).ok,
      "refused exactly when the code page cannot hold it");
  if (!read->clean) {
    fuzz::require(saved.error == AnsiWriteError::Unencodable,
                  "an undecodable byte is never written back as something else");
  }
  if (saved.error == AnsiWriteError::Unencodable) {
    fuzz::require(readFileBytes(fuzz::userPath(file)) == bytes, "a refused save leaves the file");
    return 0;
  }
  const std::optional<AnsiLines> back = readAnsiLines(fuzz::userPath(file));
  fuzz::require(back && back->clean && back->lines == read->lines, "saved as read");
  const IdiomList again = parseTuikaMondai(back->lines);
  fuzz::require(again.jukugo == list.jukugo && again.imi == list.imi && again.yomi == list.yomi,
                "and parsed the same");
  return 0;
}
