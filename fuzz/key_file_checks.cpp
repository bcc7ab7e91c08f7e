/*
 * Checks a key file by comparing integer and boolean reads, not bytes: once against a rewritten
 * copy of itself, once against a copy with some keys changed. It also turns the same keys into a
 * history record.
 */
#include "fuzz/key_file_checks.h"

#include "fuzz/harness.h"

namespace fuzz {

namespace {

const QString kMove = QStringLiteral("MovePanelNo");
const QString kSpace = QStringLiteral("OldSpaceNo");
// Returned for a key that gives no number, so a missing key is not mistaken for a stored 0.
constexpr int kNone = -987654;

// With skipEvery 0 all keys are compared; with 7, keys 0, 7, 14 up to 98 are left out because the
// caller has changed them.
void requireSameReads(const KeyFile& a, const KeyFile& b, int skipEvery) {
  for (int k = 0; k < kHistoryKeys; ++k) {
    if (skipEvery > 0 && k % skipEvery == 0) continue;
    const QString key = QString::number(k);
    require(a.readInteger(kMove, key, kNone) == b.readInteger(kMove, key, kNone) &&
                a.readInteger(kSpace, key, kNone) == b.readInteger(kSpace, key, kNone),
            "the same keys read the same");
  }
  require(a.readBool(QStringLiteral("Sound"), QStringLiteral("Use"), true) ==
              b.readBool(QStringLiteral("Sound"), QStringLiteral("Use"), true),
          "the sound setting reads the same");
}

}  // namespace

void requireKeyFileRules(const KeyFile& keys) {
  requireSameReads(keys, KeyFile::fromBytes(keys.toBytes()), 0);
  constexpr int kEvery = 7;
  KeyFile written = keys;
  for (int k = 0; k < kHistoryKeys; k += kEvery) {
    // The value depends on the key, so a write landing on the wrong key shows: key 14 gets 1014
    // here and -14 below.
    written.writeInteger(kMove, QString::number(k), 1000 + k);
    written.writeInteger(kSpace, QString::number(k), -k);
  }
  for (int k = 0; k < kHistoryKeys; k += kEvery) {
    require(written.readInteger(kMove, QString::number(k), kNone) == 1000 + k &&
                written.readInteger(kSpace, QString::number(k), kNone) == -k,
            "a written key reads back");
  }
  requireSameReads(keys, written, kEvery);
}

TDataRec3 historyOf(const KeyFile& keys) {
  TDataRec3 history;
  for (int k = 0; k < kHistoryKeys; ++k) {
    history.MovePanelNo[k] = keys.readInteger(kMove, QString::number(k), 0);
    history.OldSpaceNo[k] = keys.readInteger(kSpace, QString::number(k), 0);
  }
  return history;
}

}  // namespace fuzz
