// "record3.ini", the key file with the scramble history and the sound setting. Reading survives a
// rewrite, a written key reads back and leaves the others alone, and a history in range is resumed
// (its replay included) while one out of range is refused.
#include "fuzz/harness.h"
#include "robustness/saved_state.h"
#include "save/record_check.h"
#include "text/key_file.h"

namespace {

const QString kMove = QStringLiteral("MovePanelNo");
const QString kSpace = QStringLiteral("OldSpaceNo");
constexpr int kKeys = 101;
constexpr int kNone = -987654;

void requireSameReads(const KeyFile& a, const KeyFile& b, int skipEvery) {
  for (int k = 0; k < kKeys; ++k) {
    if (skipEvery > 0 && k % skipEvery == 0) continue;
    const QString key = QString::number(k);
    fuzz::require(a.readInteger(kMove, key, kNone) == b.readInteger(kMove, key, kNone) &&
                      a.readInteger(kSpace, key, kNone) == b.readInteger(kSpace, key, kNone),
                  "the same keys read the same");
  }
  fuzz::require(a.readBool(QStringLiteral("Sound"), QStringLiteral("Use"), true) ==
                    b.readBool(QStringLiteral("Sound"), QStringLiteral("Use"), true),
                "the sound setting reads the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const KeyFile keys = KeyFile::fromBytes(bytes);
  requireSameReads(keys, KeyFile::fromBytes(keys.toBytes()), 0);

  constexpr int kEvery = 7;
  KeyFile written = keys;
  for (int k = 0; k < kKeys; k += kEvery) {
    written.writeInteger(kMove, QString::number(k), 1000 + k);
    written.writeInteger(kSpace, QString::number(k), -k);
  }
  for (int k = 0; k < kKeys; k += kEvery) {
    fuzz::require(written.readInteger(kMove, QString::number(k), kNone) == 1000 + k &&
                      written.readInteger(kSpace, QString::number(k), kNone) == -k,
                  "a written key reads back");
  }
  requireSameReads(keys, written, kEvery);

  TDataRec3 history;
  for (int k = 0; k < kKeys; ++k) {
    history.MovePanelNo[k] = keys.readInteger(kMove, QString::number(k), 0);
    history.OldSpaceNo[k] = keys.readInteger(kSpace, QString::number(k), 0);
  }
  static const QByteArray record = fuzz::companionRecord1(kKeys);
  static const QByteArray idioms = fuzz::companionIdioms();
  fuzz::writeUserFiles({{QStringLiteral("record1.dat"), record},
                        {QStringLiteral("record3.ini"), bytes},
                        {QStringLiteral("record.txt"), idioms}});
  fuzz::Run run;
  fuzz::require(fuzz::startAndResume(run), "the game starts");
  fuzz::require(run.offered == isTrustworthy(history, kKeys), "offered exactly when in range");
  if (run.offered) {
    fuzz::require(differencesFromSaved(*run.form, readSaved(fuzz::folders().dataFolda), true),
                  "resumed");
  }
  fuzz::playOnAndClose(run);
  return 0;
}
