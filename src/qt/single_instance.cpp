#include "qt/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <functional>

#include "app/data_folder.h"
#include "app/texts.h"
#include "file/atomic_write.h"
#include "qt/style.h"

namespace view {

namespace {

const QString kLockFile = QStringLiteral("kuminarabe.lock");
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";
// Between two tries while the holder has the lock but does not listen yet (it has just started).
constexpr std::chrono::milliseconds kRetryPause(50);

// One name per folder: two folders, and so two users, never meet, and two spellings of one folder
// do. An abstract socket name vanishes with its process, so a crash leaves nothing to clean.
QString serverName(const QString& folder) {
  const QByteArray path = QDir(folder).canonicalPath().toUtf8();
  const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
  return QStringLiteral("kuminarabe-") + QString::fromLatin1(hash.left(32));
}

int millisecondsLeft(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// An address in the abstract namespace: a leading zero byte, then the name.
socklen_t abstractAddress(const QString& name, sockaddr_un& address) {
  const QByteArray bytes = name.toUtf8();
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  const size_t length = std::min(bytes.size(), qsizetype(sizeof(address.sun_path) - 1));
  std::memcpy(address.sun_path + 1, bytes.constData(), length);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
  pollfd p{fd, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, millisecondsLeft(deadline));
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

// One request from a later start: read up to its line, answered once, then closed.
class Call : public QObject {
 public:
  Call(int fd, QObject* parent, std::function<void()> raise)
      : QObject(parent),
        fd_(fd),
        notifier_(fd, QSocketNotifier::Read, this),
        raise_(std::move(raise)) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Call::read);
  }
  ~Call() override { ::close(fd_); }

 private:
  void read() {
    char chunk[64];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) line_.append(chunk, n);
    if (n > 0 && !line_.contains('\n') && line_.size() < 64) return;
    notifier_.setEnabled(false);
    if (line_ == kRaise) {
      raise_();
      [[maybe_unused]] const ssize_t sent =
          ::send(fd_, kRaised.constData(), kRaised.size(), MSG_NOSIGNAL);
    }
    deleteLater();
  }

  int fd_;
  QSocketNotifier notifier_;
  std::function<void()> raise_;
  QByteArray line_;
};

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, std::chrono::milliseconds patience)
    : folder_(dataFolder), patience_(patience), lock_(dataFolder + QLatin1Char('/') + kLockFile) {
  // A lock is stale only when its process is gone: a game may stay open for days.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (listening_ >= 0) ::close(listening_);
}

SingleInstance::Claim SingleInstance::claim() {
  QDir().mkpath(folder_);
  const QDeadlineTimer deadline(patience_);
  for (;;) {
    if (takeLock()) {
      listen();
      removeLeftoversOfWrites(folder_, filesWrittenToUserDataFolder());
      return Claim::Ours;
    }
    if (askHolderToRaise(deadline)) return Claim::HandedOver;
    if (deadline.hasExpired()) return Claim::InUse;
    QThread::msleep(static_cast<unsigned long>(kRetryPause.count()));
  }
}

bool SingleInstance::takeLock() {
  // tryLock takes over a lock whose process no longer runs.
  if (lock_.tryLock(0)) return true;
  // A folder that cannot hold the lock at all (missing, read-only, full) is no sign of another
  // game: this one starts, and says so when it cannot save.
  return lock_.error() != QLockFile::LockFailedError;
}

bool SingleInstance::askHolderToRaise(const QDeadlineTimer& deadline) {
  sockaddr_un address;
  const socklen_t length = abstractAddress(serverName(folder_), address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  QByteArray reply;
  // A local connect is answered at once: refused when nobody listens yet.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
      ::send(fd, kRaise.constData(), kRaise.size(), MSG_NOSIGNAL) == kRaise.size()) {
    char chunk[64];
    ssize_t n = 1;
    while (!reply.endsWith('\n') && n > 0 && waitFor(fd, POLLIN, deadline)) {
      n = ::read(fd, chunk, sizeof chunk);
      if (n > 0) reply.append(chunk, n);
    }
  }
  ::close(fd);
  return reply == kRaised;
}

void SingleInstance::listen() {
  // Should the name be taken, the game still plays; later starts then find the folder in use.
  sockaddr_un address;
  const socklen_t length = abstractAddress(serverName(folder_), address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  listening_ = fd;
  calls_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(calls_, &QSocketNotifier::activated, this, [this] {
    for (;;) {
      const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (connection < 0) break;
      answer(connection);
    }
  });
}

void SingleInstance::answer(int connection) {
  new Call(connection, this, [this] { emit raiseRequested(); });
}

void SingleInstance::raiseOnRequest(QWidget& window) {
  connect(this, &SingleInstance::raiseRequested, &window, [&window] {
    if (!window.isVisible()) return;  // still starting: it comes to the front when it is shown
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // A message box or dialog the game waits on is what the player needs to see.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) front = &window;
    front->raise();
    front->activateWindow();
    if (QWindow* handle = front->windowHandle()) handle->requestActivate();
  });
}

std::optional<int> exitCodeInsteadOfStarting(SingleInstance& instance) {
  switch (instance.claim()) {
    case SingleInstance::Claim::Ours:
      return std::nullopt;
    case SingleInstance::Claim::HandedOver:
      return 0;
    case SingleInstance::Claim::InUse:
      break;
  }
  const QString text = texts::kDataFolderInUse.arg(QDir::toNativeSeparators(instance.dataFolder()));
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), displayText(text),
                  QMessageBox::Ok);
  box.exec();
  return 1;
}

}  // namespace view
