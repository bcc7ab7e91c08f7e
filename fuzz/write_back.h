#pragma once
// What the fast targets share: the game's own writer and reader of the saved files, run on the
// per-user folder of the harness (in memory where there is one), without starting a game.

#include <QByteArray>
#include <QString>

#include "save/saved_game.h"

namespace fuzz {

// The saved files of a question in play at grade 1 with a history of `level` moves, whose parts
// a target replaces with what it read before saving.
struct SaveParts {
  TDataRec1 rec1;
  TDataRec3 rec3;
  bool soundOn = true;
  SavedIdioms idioms;
  TSeiseki seiseki;

  explicit SaveParts(int level);
};

// Saves `file` with the game's writer into the per-user folder; the game's reader's view of the
// result. A failed save stops the run: the folder is the harness's own.
LoadedGame saveAndLoad(const SaveParts& parts, SavedFile file);

// Puts `bytes` as `name` into the per-user folder, over what a previous input left there.
void putUserFile(const QString& name, const QByteArray& bytes);
QString userPath(const QString& name);

// The game's reader on the per-user folder as it stands, from empty records.
LoadedGame loadUserFolder();

}  // namespace fuzz
