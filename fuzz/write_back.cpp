/*
 * Writes single files into the user folder and reads the folder back through the game's own
 * loadGame and saveFile, with no form involved. SaveParts supplies a consistent set of records
 * from the harness's companion files, of which a target replaces the part it tests.
 */
#include "fuzz/write_back.h"

#include <QDir>
#include <QFile>

#include "fuzz/harness.h"
#include "text/ansi_codec.h"
#include "text/key_file.h"
#include "text/line_split.h"

namespace fuzz {

SaveParts::SaveParts(int level) {
  readInto(companionRecord1(level), rec1);
  const KeyFile keys = KeyFile::fromBytes(companionRecord3(level));
  // Only the first `level` moves are filled, so `level` must fit the history arrays.
  for (int k = 0; k < level; ++k) {
    rec3.MovePanelNo[k] = keys.readInteger(QStringLiteral("MovePanelNo"), QString::number(k), 0);
    rec3.OldSpaceNo[k] = keys.readInteger(QStringLiteral("OldSpaceNo"), QString::number(k), 0);
  }
  const QStringList lines = splitLines(decodeAnsi(companionIdioms()).text);
  for (int i = 0; i < 4; ++i) {
    idioms.Mondai[i] = lines[3 * i];
    idioms.HintBun[i] = lines[3 * i + 1];
    idioms.Yomigana[i] = lines[3 * i + 2];
  }
  seiseki.HighScore = rec1.HighScore;
}

QString userPath(const QString& name) {
  // Runs once per process; later calls only build the path.
  static const bool made = QDir().mkpath(folders().dataFolda);
  require(made, "the harness makes its per-user folder");
  return folders().dataFolda + QLatin1Char('/') + name;
}

void putUserFile(const QString& name, const QByteArray& bytes) {
  QFile file(userPath(name));
  require(
      file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
      "the harness writes its input");
}

LoadedGame loadUserFolder() {
  return loadGame(folders().dataFolda, TDataRec1{}, TDataRec3{}, TSeiseki{});
}

// Saves only the chosen file, so the other parts of the result come from whatever the folder
// already holds.
LoadedGame saveAndLoad(const SaveParts& parts, SavedFile file) {
  userPath({});  // the folder made
  const SaveInput in{parts.rec1, parts.rec3, parts.soundOn, parts.idioms, parts.seiseki};
  require(saveFile(folders().dataFolda, file, in), "saved into the harness's folder");
  return loadUserFolder();
}

}  // namespace fuzz
