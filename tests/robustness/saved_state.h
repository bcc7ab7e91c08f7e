#pragma once
// The saved files against the live game: what closing must write and resuming bring back.

#include <QString>
#include <QStringList>
#include <map>

#include "save/saved_game.h"

class TForm1;

// The files of `folder` as the next start will read them. Whatever the game wrote must be whole
// and trusted: a game record of 196 bytes that passes the checks, its history, the 12 idiom lines,
// and achievements of 64 bytes that need no repair.
QStringList savedFileViolations(const QString& folder);

// Where the live game differs from `saved`. With `afterResume` the live game has just been
// restored from it (a given-up question comes back as not being solved, the hint flag as the tile
// colours); otherwise `saved` was just written from it.
QStringList differencesFromSaved(const TForm1& f, const LoadedGame& saved, bool afterResume);

// The saved files of `folder`, read with empty start records.
LoadedGame readSaved(const QString& folder);

// The bytes of the four saved files of `folder` by name; a missing file is left out.
std::map<QString, QByteArray> savedFileBytes(const QString& folder);
