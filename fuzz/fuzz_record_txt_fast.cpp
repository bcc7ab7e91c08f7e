// "record.txt" without playing: read as the game reads it (the saved question's texts when it has
// 12 lines), saved where the game saves it and read back. A text the code page holds comes back
// as it was; any other comes back with '?' for each character the code page cannot hold.
// Dictionary: fuzz/dict/idioms.dict
#include "fuzz/harness.h"
#include "fuzz/write_back.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"

namespace {

QString afterSaving(const QString& text) {
  const AnsiEncoded encoded = encodeAnsi(text);
  return encoded.ok ? text : decodeAnsi(encoded.bytes).text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const QStringList lines = splitLines(decodeAnsi(bytes).text);

  static const fuzz::SaveParts companions(5);
  static const bool game =
      (fuzz::putUserFile(QStringLiteral("record1.dat"), toBytes(companions.rec1)),
       fuzz::putUserFile(QStringLiteral("record3.ini"), fuzz::companionRecord3(5)), true);
  Q_UNUSED(game);
  fuzz::putUserFile(QStringLiteral("record.txt"), bytes);
  const LoadedGame read = fuzz::loadUserFolder();
  fuzz::require(read.hasGame && read.hasIdioms == (lines.size() >= 12), "read with 12 lines");
  if (!read.hasIdioms) return 0;
  for (int i = 0; i < 4; ++i) {
    fuzz::require(read.idioms.Mondai[i] == lines[3 * i] &&
                      read.idioms.HintBun[i] == lines[3 * i + 1] &&
                      read.idioms.Yomigana[i] == lines[3 * i + 2],
                  "the texts are the file's first lines");
  }

  fuzz::SaveParts parts = companions;
  parts.idioms = read.idioms;
  const LoadedGame back = fuzz::saveAndLoad(parts, SavedFile::Idioms);
  fuzz::require(back.hasIdioms, "the saved texts are read");
  for (int i = 0; i < 4; ++i) {
    fuzz::require(back.idioms.Mondai[i] == afterSaving(read.idioms.Mondai[i]) &&
                      back.idioms.HintBun[i] == afterSaving(read.idioms.HintBun[i]) &&
                      back.idioms.Yomigana[i] == afterSaving(read.idioms.Yomigana[i]),
                  "the texts read back as saved");
  }
  return 0;
}
