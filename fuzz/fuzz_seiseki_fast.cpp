// "seiseki.dat" without playing: read as the game reads it, made sense of, saved where the game
// saves it and read back. Whole files come back byte for byte; what the game keeps makes sense and
// survives a save unchanged.
#include "fuzz/harness.h"
#include "fuzz/write_back.h"
#include "game/record_check.h"
#include "save/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(QByteArrayView(data, static_cast<qsizetype>(size)));
  fuzz::putUserFile(QStringLiteral("seiseki.dat"), bytes);
  const LoadedGame read = fuzz::loadUserFolder();
  fuzz::require(read.hasSeiseki && read.seisekiBytes == std::min<qsizetype>(size, kSeisekiSize),
                "the achievements are read");
  if (read.seisekiBytes == kSeisekiSize)
    fuzz::require(toBytes(read.seiseki) == bytes.left(kSeisekiSize), "written as read");

  static const fuzz::SaveParts companions(12);
  const std::array<qint32, 4> presets = companions.rec1.HighScore;
  const TSeiseki kept = sanitized(read.seiseki, presets);
  for (int g = 0; g < 4; ++g) {
    fuzz::require(kept.Tesu[g] >= 0 && kept.HighScore[g] > 0 && isDayCountInRange(kept.Kaiden[g]),
                  "sanitized achievements make sense");
    const bool fresh = kept.Kaiden[g] == 0 && kept.Tesu[g] == 0 && kept.HighScore[g] == presets[g];
    const bool asRead = kept.Kaiden[g] == read.seiseki.Kaiden[g] &&
                        kept.Tesu[g] == read.seiseki.Tesu[g] &&
                        kept.HighScore[g] == read.seiseki.HighScore[g];
    fuzz::require(fresh || asRead, "a grade is kept as read or starts afresh");
  }
  fuzz::require(sanitized(kept, presets) == kept, "sense is kept");

  fuzz::SaveParts parts = companions;
  parts.seiseki = kept;
  const LoadedGame back = fuzz::saveAndLoad(parts, SavedFile::Seiseki);
  fuzz::require(back.hasSeiseki && back.seisekiBytes == kSeisekiSize && back.seiseki == kept,
                "the achievements read back as saved");
  return 0;
}
