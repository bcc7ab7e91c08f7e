// "record1.dat", the game record. A record the checks trust must be offered and come back exactly
// as it is written, and the game played on from it keeps every rule; any other is refused.
#include "fuzz/harness.h"
#include "game/record_check.h"
#include "robustness/saved_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  TDataRec1 rec;
  const int used = readInto(bytes, rec);
  fuzz::require(used == std::min<qsizetype>(bytes.size(), kDataRec1Size), "bytes used");
  const bool trusted = used == kDataRec1Size && isTrustworthy(rec);

  static const QByteArray keys = fuzz::companionRecord3(12);
  static const QByteArray idioms = fuzz::companionIdioms();
  fuzz::writeUserFiles({{QStringLiteral("record1.dat"), bytes},
                        {QStringLiteral("record3.ini"), keys},
                        {QStringLiteral("record.txt"), idioms}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  fuzz::require(run.offered == (trusted && !rec.GameClear), "offered exactly when trusted");
  if (run.offered) {
    fuzz::require(differencesFromSaved(*run.form, readSaved(fuzz::folders().dataFolda), true),
                  "resumed");
  }
  fuzz::playOnAndClose(run);
  return 0;
}
