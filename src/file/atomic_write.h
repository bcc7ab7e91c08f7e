#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Writes to a temporary file in the same folder and renames it over `path`, so a crash leaves
// either the old file or the new one, whole. false on any failure (folder missing or read-only,
// disk full); the old file then stays as it was.
bool writeFileAtomically(const QString& path, QByteArrayView bytes);

// A write killed between making its temporary file and renaming it leaves that file behind: the
// target's name, a dot and six ASCII letters ("record1.dat.AbCdEf", the name QSaveFile gives it).
// Removes such files of `fileNames` from `folder` and nothing else; returns the names removed.
// Only for a folder no other process is writing to: a live write's temporary file looks the same.
QStringList removeLeftoversOfWrites(const QString& folder, const QStringList& fileNames);
