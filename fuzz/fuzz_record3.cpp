// "record3.ini", the key file with the scramble history and the sound setting. Reading survives a
// rewrite, a written key reads back and leaves the others alone, and a history in range is resumed
// (its replay included) while one out of range is refused.
// Dictionary: fuzz/dict/keyfile.dict
#include "fuzz/harness.h"
#include "fuzz/key_file_checks.h"
#include "game/record_check.h"
#include "robustness/saved_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const KeyFile keys = KeyFile::fromBytes(bytes);
  fuzz::requireKeyFileRules(keys);
  const TDataRec3 history = fuzz::historyOf(keys);

  static const QByteArray record = fuzz::companionRecord1(fuzz::kHistoryKeys);
  static const QByteArray idioms = fuzz::companionIdioms();
  fuzz::writeUserFiles({{QStringLiteral("record1.dat"), record},
                        {QStringLiteral("record3.ini"), bytes},
                        {QStringLiteral("record.txt"), idioms}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  fuzz::require(run.offered == isTrustworthy(history, fuzz::kHistoryKeys),
                "offered exactly when in range");
  if (run.offered) {
    fuzz::require(differencesFromSaved(*run.form, readSaved(fuzz::folders().dataFolda), true),
                  "resumed");
  }
  fuzz::playOnAndClose(run);
  return 0;
}
