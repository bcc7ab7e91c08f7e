#pragma once

#include <QByteArrayView>
#include <QString>

// Writes to a temporary file in the same folder and renames it over `path`, so a crash leaves
// either the old file or the new one, whole. false on any failure (folder missing or read-only,
// disk full); the old file then stays as it was.
bool writeFileAtomically(const QString& path, QByteArrayView bytes);
