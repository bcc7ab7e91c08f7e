#include "save/atomic_write.h"

#include <QSaveFile>

bool writeFileAtomically(const QString& path, QByteArrayView bytes) {
  QSaveFile file(path);
  // No direct-write fallback: a folder where no temporary file can be made is a failure, not a
  // reason to overwrite the old file in place.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
