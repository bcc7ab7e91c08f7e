#include "save/atomic_write.h"

#include <QSaveFile>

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
