// "record3.ini" without playing: read as the game reads it, its history and sound setting changed
// and saved over it where the game saves it, and read back: every key the save updates reads as
// saved, whatever the file held around it. A rewrite of the file is stable.
// Dictionary: fuzz/dict/keyfile.dict
#include "fuzz/harness.h"
#include "fuzz/key_file_checks.h"
#include "fuzz/write_back.h"
#include "game/record_check.h"
#include "text/key_file.h"

namespace {

// A question of this many moves: its keys are read, updated and added exactly as a full history's
// are, at a sixth of the cost per input; the deep target reads the full hundred and one.
constexpr int kHistory = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  // The rules of reads and writes key by key are the deep target's: each costs a pass over the
  // file, and the game's own reader and writer below make hundreds of them already.
  const QByteArray rewritten = KeyFile::fromBytes(bytes).toBytes();
  fuzz::require(KeyFile::fromBytes(rewritten).toBytes() == rewritten, "a rewrite is stable");

  static const fuzz::SaveParts companions(kHistory);
  static const bool game =
      (fuzz::putUserFile(QStringLiteral("record1.dat"), toBytes(companions.rec1)), true);
  Q_UNUSED(game);
  fuzz::putUserFile(QStringLiteral("record3.ini"), bytes);
  const LoadedGame read = fuzz::loadUserFolder();
  fuzz::require(read.hasGame, "the game is read");
  const TDataRec3& history = read.rec3;
  const bool inRange = isTrustworthy(history, kHistory);
  for (int k = 0; k < kHistory && inRange; ++k) {
    fuzz::require(history.MovePanelNo[k] >= 0 && history.MovePanelNo[k] < 16 &&
                      history.OldSpaceNo[k] >= 0 && history.OldSpaceNo[k] < 16,
                  "a history in range names cells");
  }

  // The save updates the file in place, so it goes over the fuzzed one with every entry changed:
  // every key it writes must read back changed, whatever the file held.
  fuzz::SaveParts parts = companions;
  for (int k = 0; k < kHistory; ++k) {
    parts.rec3.MovePanelNo[k] = ~history.MovePanelNo[k];
    parts.rec3.OldSpaceNo[k] = history.OldSpaceNo[k] ^ 0x5a5a;
  }
  parts.soundOn = !read.soundOn;
  const LoadedGame back = fuzz::saveAndLoad(parts, SavedFile::Record3);
  fuzz::require(back.rec3 == parts.rec3 && back.soundOn == parts.soundOn,
                "the history and the sound setting read back as saved");
  return 0;
}
