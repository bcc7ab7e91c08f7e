#include "file/atomic_write.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

bool writeFileAtomically(const QString& path, QByteArrayView bytes) {
  QSaveFile file(path);
  // No direct-write fallback: a folder where no temporary file can be made is a failure, not a
  // reason to overwrite the old file in place.
  file.setDirectWriteFallback(false);
  // Unbuffered, so that write() tells how much reached the file: a buffered write reports every
  // byte written, and when the disk is full only part of them reaches it while commit() still
  // succeeds, leaving a cut file in place of the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

namespace {

constexpr int kTemporarySuffixLetters = 6;

bool isAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isLeftoverOf(const QString& name, const QString& fileName) {
  const qsizetype stem = fileName.size() + 1;
  if (name.size() != stem + kTemporarySuffixLetters || !name.startsWith(fileName) ||
      name[fileName.size()] != u'.') {
    return false;
  }
  return std::all_of(name.begin() + stem, name.end(), isAsciiLetter);
}

}  // namespace

QStringList removeLeftoversOfWrites(const QString& folder, const QStringList& fileNames) {
  QStringList removed;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
    const bool leftover = std::any_of(fileNames.begin(), fileNames.end(), [&](const QString& file) {
      return isLeftoverOf(name, file);
    });
    if (leftover && QFile::remove(dir.filePath(name))) removed << name;
  }
  return removed;
}
