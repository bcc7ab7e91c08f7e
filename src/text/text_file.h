#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Whole text files as lines (split as splitLines does). std::nullopt when the file cannot be
// opened or read.

// A leading UTF-8 byte-order mark is skipped; invalid UTF-8 reads as U+FFFD.
std::optional<QStringList> readUtf8Lines(const QString& path);

struct AnsiLines {
  QStringList lines;
  bool clean = true;  // false when a byte did not decode (see decodeAnsi)
};
// In the ANSI code page; a byte-order mark is not recognised.
std::optional<AnsiLines> readAnsiLines(const QString& path);

// Each line followed by CR LF, as UTF-8 without a byte-order mark.
QByteArray joinLinesCrLf(const QStringList& lines);

enum class AnsiWriteError { None, Unencodable, Io };
struct AnsiWriteResult {
  AnsiWriteError error = AnsiWriteError::None;
  QString badChar;  // with Unencodable: the first character the code page cannot hold
};
// Writes `lines`, each ended by CR LF, in the ANSI code page, atomically (see
// writeFileAtomically). With Unencodable nothing is written.
AnsiWriteResult writeAnsiLines(const QString& path, const QStringList& lines);
