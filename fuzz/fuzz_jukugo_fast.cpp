// "jukugo.txt" without playing: parsed as the game parses it. The game never writes this file, so
// the round trip is the parser's own: the groups it took, written out as groups, parse the same.
// Dictionary: fuzz/dict/idioms.dict
// Largest input: 4096 (a few dozen groups reach every rule; the shipped list as a seed is cut)
#include "fuzz/harness.h"
#include "pool/idiom_list.h"
#include "text/line_split.h"
#include "text/text_file.h"
#include "text/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const QStringList lines = splitLines(decodeUtf8(bytes));
  const IdiomList list = parseJukugo(lines);
  fuzz::require(list.imi.size() == list.size() && list.yomi.size() == list.size(), "whole groups");
  fuzz::require(list.size() <= lines.size() / 3, "no group without its three lines");
  for (const QString& idiom : list.jukugo) fuzz::require(idiom.size() == 4, "four code units");

  QStringList groups;
  for (int i = 0; i < list.size(); ++i) groups << list.imi[i] << list.jukugo[i] << list.yomi[i];
  // With a byte-order mark of its own, so that a first meaning starting with one keeps it.
  const QByteArray written = kUtf8Bom.toByteArray() + joinLinesCrLf(groups);
  const IdiomList again = parseJukugo(splitLines(decodeUtf8(written)));
  fuzz::require(again.jukugo == list.jukugo && again.imi == list.imi && again.yomi == list.yomi,
                "the groups taken parse the same");
  return 0;
}
