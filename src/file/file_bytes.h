#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole content of a file; std::nullopt when it cannot be opened or read.
std::optional<QByteArray> readFileBytes(const QString& path);
