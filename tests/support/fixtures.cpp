/*
 * Gives each scenario test its own program and Documents folders inside a temporary directory. The
 * constructor lays out the paths and copies the built texts in, falling back to generated idioms.
 * Later writes by a test go through writeFile(), which creates missing parent folders and replaces
 * old content.
 */
#include "support/fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}

}  // namespace

GameFolders::GameFolders() {
  program = root.path() + QStringLiteral("/program");
  documents = root.path() + QStringLiteral("/Documents");
  // Not created here; the first writeUser() does that through writeFile().
  dataFolda = documents + QStringLiteral("/ほしかげ舎/KuminarabeData");
  QDir().mkpath(program + QStringLiteral("/Data"));
  QDir().mkpath(documents);
  const QString built = QStringLiteral(KUMINARABE_DATA_DIR);
  for (const char* name : {"jukugo.txt", "help.txt", "tuikamondai.txt"}) {
    const QString from = built + QLatin1Char('/') + QLatin1String(name);
    // A text that has not been built is skipped without an error.
    if (QFile::exists(from)) QFile::copy(from, dataFile(QLatin1String(name)));
  }
  if (!QFile::exists(dataFile(QStringLiteral("jukugo.txt"))))
    writeData(QStringLiteral("jukugo.txt"), makeJukugo(40));
}

void GameFolders::writeData(const QString& name, const QByteArray& bytes) const {
  writeFile(dataFile(name), bytes);
}

void GameFolders::writeUser(const QString& name, const QByteArray& bytes) const {
  writeFile(userFile(name), bytes);
}

QByteArray makeJukugo(int n) {
  // Each idiom is four distinct CJK ideographs so no two tiles of a question look alike.
  QByteArray out;
  for (int k = 0; k < n; ++k) {
    QString idiom;
    // Idiom k takes code points 4k to 4k + 3 above U+4E00: k = 2 gives U+4E08 to U+4E0B, so no two
    // idioms share a character.
    for (int c = 0; c < 4; ++c) idiom += QChar(0x4E00 + 4 * k + c);
    out += QStringLiteral("意味%1\n").arg(k).toUtf8();
    out += idiom.toUtf8() + '\n';
    out += QStringLiteral("よみ%1\n").arg(k).toUtf8();
  }
  return out;
}
