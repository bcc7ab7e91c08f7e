/*
 * Saves and loads the game's four files in one folder. Saving turns each part of the input into
 * bytes and hands them to writeFileAtomically. Loading starts from the caller's records and lays
 * over them whatever the files hold, noting in flags and byte counts what was found. The first
 * record's Level decides how many history entries of the key file are written or read, so that
 * record has to be filled before the key file is touched.
 */
#include "save/saved_game.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "file/atomic_write.h"
#include "file/file_bytes.h"
#include "text/ansi_codec.h"
#include "text/key_file.h"
#include "text/line_split.h"
#include "text/text_file.h"

namespace {

const QString kRecord1File = QStringLiteral("record1.dat");
const QString kRecord3File = QStringLiteral("record3.ini");
const QString kIdiomsFile = QStringLiteral("record.txt");
const QString kSeisekiFile = QStringLiteral("seiseki.dat");

const QString kMoveSection = QStringLiteral("MovePanelNo");
const QString kSpaceSection = QStringLiteral("OldSpaceNo");
const QString kSoundSection = QStringLiteral("Sound");
const QString kSoundKey = QStringLiteral("Use");

constexpr int kHistorySize = 101;
constexpr int kIdiomCount = 4;
// Three lines for each idiom, 12 in all; readIdioms takes nothing from a shorter file.
constexpr int kIdiomLines = 3 * kIdiomCount;

QString pathIn(const QString& folder, const QString& file) {
  return QDir(folder).filePath(file);
}

// The scramble entries a record's Level stands for, whatever the file says.
int historyLength(const TDataRec1& rec1) {
  // The clamp keeps the loops inside the 101-entry arrays: a Level of 500 gives 101, and -3 gives
  // 0, so that no entry is touched.
  return std::clamp(rec1.Level, 0, kHistorySize);
}

QByteArray updatedKeyFile(const QString& path, const SaveInput& in) {
  // The present content is the starting point, so keys not written below survive. A file that
  // cannot be read counts as empty.
  KeyFile keys = KeyFile::fromBytes(readFileBytes(path).value_or(QByteArray()));
  for (int k = 0; k < historyLength(in.rec1); ++k) {
    keys.writeInteger(kMoveSection, QString::number(k), in.rec3.MovePanelNo[k]);
    keys.writeInteger(kSpaceSection, QString::number(k), in.rec3.OldSpaceNo[k]);
  }
  keys.writeInteger(kSoundSection, kSoundKey, in.soundOn ? 1 : 0);
  return keys.toBytes();
}

QByteArray idiomFileBytes(const SavedIdioms& idioms) {
  QStringList lines;
  for (int i = 0; i < kIdiomCount; ++i) {
    lines << idioms.Mondai[i] << idioms.HintBun[i] << idioms.Yomigana[i];
  }
  return encodeAnsi(joinWithCrLf(lines)).bytes;
}

void readKeyFile(const QString& path, LoadedGame& game) {
  const KeyFile keys = KeyFile::fromBytes(readFileBytes(path).value_or(QByteArray()));
  // Entries from Level on keep the start values given to loadGame; a key missing below Level
  // becomes 0.
  for (int k = 0; k < historyLength(game.rec1); ++k) {
    const QString key = QString::number(k);
    game.rec3.MovePanelNo[k] = keys.readInteger(kMoveSection, key, 0);
    game.rec3.OldSpaceNo[k] = keys.readInteger(kSpaceSection, key, 0);
  }
  game.soundOn = keys.readBool(kSoundSection, kSoundKey, true);
}

void readIdioms(const QString& path, LoadedGame& game) {
  const std::optional<AnsiLines> file = readAnsiLines(path);
  // The check comes before the first assignment, so the idioms are filled completely or not at
  // all. Lines after the twelfth are ignored.
  if (!file || file->lines.size() < kIdiomLines) return;
  for (int i = 0; i < kIdiomCount; ++i) {
    game.idioms.Mondai[i] = file->lines[3 * i];
    game.idioms.HintBun[i] = file->lines[3 * i + 1];
    game.idioms.Yomigana[i] = file->lines[3 * i + 2];
  }
  game.hasIdioms = true;
}

void readSeiseki(const QString& path, LoadedGame& game) {
  if (!QFileInfo::exists(path)) return;
  const std::optional<QByteArray> bytes = readFileBytes(path);
  // A file that exists but cannot be read leaves hasSeiseki false and the start values in place.
  if (!bytes) return;
  game.hasSeiseki = true;
  game.seisekiBytes = readInto(*bytes, game.seiseki);
}

}  // namespace

QStringList savedGameFileNames() {
  return {kRecord1File, kRecord3File, kIdiomsFile, kSeisekiFile};
}

bool saveGame(const QString& folder, const SaveInput& in) {
  // The && chain stops at the first failure, so the order of the calls is the order of the files
  // on disk.
  return saveFile(folder, SavedFile::Record1, in) && saveFile(folder, SavedFile::Record3, in) &&
         saveFile(folder, SavedFile::Idioms, in) && saveFile(folder, SavedFile::Seiseki, in);
}

bool saveFile(const QString& folder, SavedFile file, const SaveInput& in) {
  switch (file) {
    case SavedFile::Record1:
      return writeFileAtomically(pathIn(folder, kRecord1File), toBytes(in.rec1));
    case SavedFile::Record3: {
      const QString keyPath = pathIn(folder, kRecord3File);
      // The old key file is read in full before the write replaces it, as the new bytes are built
      // from it.
      return writeFileAtomically(keyPath, updatedKeyFile(keyPath, in));
    }
    case SavedFile::Idioms:
      return writeFileAtomically(pathIn(folder, kIdiomsFile), idiomFileBytes(in.idioms));
    case SavedFile::Seiseki:
      return writeFileAtomically(pathIn(folder, kSeisekiFile), toBytes(in.seiseki));
  }
  return false;
}

LoadedGame loadGame(const QString& folder, const TDataRec1& rec1Start, const TDataRec3& rec3Start,
                    const TSeiseki& seisekiStart) {
  LoadedGame game;
  game.rec1 = rec1Start;
  game.rec3 = rec3Start;
  game.seiseki = seisekiStart;
  const QString rec1Path = pathIn(folder, kRecord1File);
  const QString keyPath = pathIn(folder, kRecord3File);
  // This flag tells only that the file exists: if reading it fails, the flag stays true, rec1Bytes
  // is 0 and the start values remain.
  game.hasRecord1 = QFileInfo::exists(rec1Path);
  if (game.hasRecord1)
    game.rec1Bytes = readInto(readFileBytes(rec1Path).value_or(QByteArray()), game.rec1);
  game.hasGame = game.hasRecord1 && QFileInfo::exists(keyPath);
  if (game.hasGame) {
    readKeyFile(keyPath, game);
    readIdioms(pathIn(folder, kIdiomsFile), game);
  }
  // Read outside the hasGame branch, so the achievements load even when there is no game to
  // resume.
  readSeiseki(pathIn(folder, kSeisekiFile), game);
  return game;
}
