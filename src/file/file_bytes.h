#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole content of a file; std::nullopt when it cannot be opened or read, or is no plain file
// of a size the game's files have (a pipe, a device, a folder, a huge file).
std::optional<QByteArray> readFileBytes(const QString& path);
