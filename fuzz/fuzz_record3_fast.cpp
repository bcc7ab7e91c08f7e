// "record3.ini" without playing: the key file's rules, then the history and the sound setting it
// holds saved over it where the game saves it and read back; the keys the save updates read as
// saved, and a history's range check agrees with the game's reader.
#include "fuzz/harness.h"
#include "fuzz/key_file_checks.h"
#include "fuzz/write_back.h"
#include "save/record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  const KeyFile keys = KeyFile::fromBytes(bytes);
  fuzz::requireKeyFileRules(keys);

  static const fuzz::SaveParts companions(fuzz::kHistoryKeys);
  static const bool game =
      (fuzz::putUserFile(QStringLiteral("record1.dat"), toBytes(companions.rec1)), true);
  Q_UNUSED(game);
  fuzz::putUserFile(QStringLiteral("record3.ini"), bytes);
  const LoadedGame read = fuzz::loadUserFolder();
  const TDataRec3 history = fuzz::historyOf(keys);
  fuzz::require(read.hasGame && read.rec3 == history, "the history as the key file holds it");
  fuzz::require(read.soundOn == keys.readBool(QStringLiteral("Sound"), QStringLiteral("Use"), true),
                "the sound setting as the key file holds it");
  const bool inRange = isTrustworthy(history, fuzz::kHistoryKeys);
  for (int k = 0; k < fuzz::kHistoryKeys && inRange; ++k) {
    fuzz::require(history.MovePanelNo[k] >= 0 && history.MovePanelNo[k] < 16 &&
                      history.OldSpaceNo[k] >= 0 && history.OldSpaceNo[k] < 16,
                  "a history in range names cells");
  }

  // The save updates the file in place, so it goes over the fuzzed one with the history reversed:
  // every key it writes must read back changed, whatever the file held.
  fuzz::SaveParts parts = companions;
  for (int k = 0; k < fuzz::kHistoryKeys; ++k) {
    parts.rec3.MovePanelNo[k] = ~history.MovePanelNo[k];
    parts.rec3.OldSpaceNo[k] = history.OldSpaceNo[k] ^ 0x5a5a;
  }
  parts.soundOn = !read.soundOn;
  const LoadedGame back = fuzz::saveAndLoad(parts, SavedFile::Record3);
  fuzz::require(back.rec3 == parts.rec3 && back.soundOn == parts.soundOn,
                "the history and the sound setting read back as saved");
  return 0;
}
