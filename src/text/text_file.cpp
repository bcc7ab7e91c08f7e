/*
 * Reads whole files by passing their bytes through a decoder and the line splitter, and writes by
 * joining, encoding and an atomic write. Failures are told in the return value.
 */
#include "text/text_file.h"

#include "file/atomic_write.h"
#include "file/file_bytes.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"
#include "text/utf8_text.h"

std::optional<QStringList> readUtf8Lines(const QString& path) {
  const std::optional<QByteArray> bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitLines(decodeUtf8(*bytes));
}

std::optional<AnsiLines> readAnsiLines(const QString& path) {
  const std::optional<QByteArray> bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  const AnsiDecoded decoded = decodeAnsi(*bytes);
  // Undecodable bytes do not fail the read; the caller has to look at clean before it relies on
  // the lines.
  return AnsiLines{splitLines(decoded.text), decoded.clean};
}

QByteArray joinLinesCrLf(const QStringList& lines) {
  return joinWithCrLf(lines).toUtf8();
}

AnsiWriteResult writeAnsiLines(const QString& path, const QStringList& lines) {
  const AnsiEncoded encoded = encodeAnsi(joinWithCrLf(lines));
  if (!encoded.ok) return {AnsiWriteError::Unencodable, encoded.badChar};
  if (!writeFileAtomically(path, encoded.bytes)) return {AnsiWriteError::Io, {}};
  return {};
}
