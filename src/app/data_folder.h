#pragma once
// The per-user folder the game keeps its saved files in, and the files it writes there.

#include <QString>
#include <QStringList>

namespace ui {
class Host;
}

// <Documents>/ほしかげ舎/KuminarabeData
QString userDataFolder(ui::Host& host);

// Every file the game writes into that folder (each atomically, see writeFileAtomically).
QStringList filesWrittenToUserDataFolder();
