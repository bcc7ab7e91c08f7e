// Turns a UTF-8 text of the repository into the form the game reads from its Data folder: the
// ANSI code page with CR LF line ends. A text that is not valid UTF-8, or that holds a character
// the code page cannot hold, fails the build and nothing is written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>

#include "file/atomic_write.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"

namespace {

int fail(const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  return 1;
}

QString codePoint(const QString& character) {
  return QStringLiteral("U+%1")
      .arg(static_cast<uint>(character.toUcs4().value(0)), 4, 16, QLatin1Char('0'))
      .toUpper();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail(QStringLiteral("usage: to_ansi <input.txt> <output.txt>"));
  const QString input = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);

  QFile file(input);
  if (!file.open(QIODevice::ReadOnly)) return fail(input + QStringLiteral(": cannot read"));
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = utf8.decode(file.readAll());
  if (utf8.hasError()) return fail(input + QStringLiteral(": not valid UTF-8"));

  QByteArray bytes;
  const QStringList lines = splitLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const AnsiEncoded encoded = encodeAnsi(lines[i]);
    if (!encoded.ok) {
      return fail(QStringLiteral("%1:%2:%3: \"%4\" (%5) has no place in the ANSI code page")
                      .arg(input)
                      .arg(i + 1)
                      .arg(encoded.badIndex + 1)
                      .arg(encoded.badChar, codePoint(encoded.badChar)));
    }
    bytes += encoded.bytes + "\r\n";
  }

  QDir().mkpath(QFileInfo(output).absolutePath());
  if (!writeFileAtomically(output, bytes)) return fail(output + QStringLiteral(": cannot write"));
  return 0;
}
