#include "file/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

// Far above any file the game reads (its idiom list is 80 kB): a bigger one is not its own.
constexpr qint64 kLargestFile = qint64(64) << 20;

}  // namespace

std::optional<QByteArray> readFileBytes(const QString& path) {
  // Not blocking: a pipe or a device under one of the game's names would hold the open (a pipe
  // until someone writes to it) or feed it without end.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestFile) {
    ::close(fd);
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  // Read to its end, as large as it is now: asking for the largest size up front would make
  // every read allocate that much.
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) return std::nullopt;
  return bytes;
}
