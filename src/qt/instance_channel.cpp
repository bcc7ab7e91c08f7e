#include "qt/instance_channel.h"

#include <poll.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace view::channel {

namespace {

// A flood of connections is taken in turns, so that the window keeps drawing meanwhile.
constexpr int kAcceptsPerTurn = 32;
// Out of descriptors: accepting again at once would only spin.
constexpr std::chrono::milliseconds kAcceptPause(100);

QByteArray folderHash(const QString& folder) {
  const QByteArray path = QDir(folder).canonicalPath().toUtf8();
  return QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32);
}

int millisecondsLeft(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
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

bool ofThisAccount(int fd) {
  return peerAccount(fd) == ::geteuid();
}

// One request from a later start: read up to its line, answered once, then closed. It never
// holds more than a line, nor longer than its time.
class Call : public QObject {
 public:
  Call(int fd, QObject* parent, std::shared_ptr<int> openCalls, std::function<void()> raise)
      : QObject(parent),
        fd_(fd),
        notifier_(fd, QSocketNotifier::Read, this),
        openCalls_(std::move(openCalls)),
        raise_(std::move(raise)) {
    ++*openCalls_;
    connect(&notifier_, &QSocketNotifier::activated, this, &Call::read);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Call::end);
    timer_.start(kCallTime);
  }
  ~Call() override {
    notifier_.setEnabled(false);
    ::close(fd_);
    --*openCalls_;
  }

 private:
  void read() {
    char chunk[kLongestLine];
    const ssize_t n = ::read(fd_, chunk, static_cast<size_t>(kLongestLine - line_.size()));
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n > 0) line_.append(chunk, n);
    if (n > 0 && !line_.contains('\n') && line_.size() < kLongestLine) return;
    // A line, the caller's end, an error, or a line too long: what is left unread stays unread.
    if (line_ == kRaise) {
      raise_();
      [[maybe_unused]] const ssize_t sent =
          ::send(fd_, kRaised.constData(), kRaised.size(), MSG_NOSIGNAL);
    }
    end();
  }

  void end() {
    notifier_.setEnabled(false);
    timer_.stop();
    deleteLater();
  }

  int fd_;
  QSocketNotifier notifier_;
  QTimer timer_;
  std::shared_ptr<int> openCalls_;
  std::function<void()> raise_;
  QByteArray line_;
};

}  // namespace

QString name(const QString& folder, uid_t account) {
  return QStringLiteral("kuminarabe-%1-%2")
      .arg(account)
      .arg(QString::fromLatin1(folderHash(folder)));
}

QString legacyName(const QString& folder) {
  return QStringLiteral("kuminarabe-") + QString::fromLatin1(folderHash(folder));
}

socklen_t abstractAddress(const QString& name, sockaddr_un& address) {
  const QByteArray bytes = name.toUtf8();
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  const size_t length = std::min(bytes.size(), qsizetype(sizeof(address.sun_path) - 1));
  std::memcpy(address.sun_path + 1, bytes.constData(), length);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

std::optional<uid_t> peerAccount(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
      size != sizeof credentials)
    return std::nullopt;
  return credentials.uid;
}

Answer askToRaise(const QString& name, const QDeadlineTimer& deadline) {
  sockaddr_un address;
  const socklen_t length = abstractAddress(name, address);
  // Not blocking: a listener that stopped with its queue full would hold a blocking connect.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Answer::Nobody;
  Answer answer = Answer::Nobody;
  // A local connect is answered at once: refused when nobody listens yet.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    answer = Answer::Nobody;
  } else if (!ofThisAccount(fd)) {
    answer = Answer::Stranger;
  } else if (::send(fd, kRaise.constData(), kRaise.size(), MSG_NOSIGNAL) == kRaise.size()) {
    QByteArray reply;
    char chunk[kLongestLine];
    ssize_t n = 1;
    while (!reply.endsWith('\n') && reply.size() < kLongestLine && n > 0 &&
           waitFor(fd, POLLIN, deadline)) {
      n = ::read(fd, chunk, static_cast<size_t>(kLongestLine - reply.size()));
      if (n > 0) reply.append(chunk, n);
    }
    if (reply == kRaised) answer = Answer::Raised;
  }
  ::close(fd);
  return answer;
}

Listener::Listener(QObject* parent) : QObject(parent) {}

Listener::~Listener() {
  if (fd_ >= 0) ::close(fd_);
}

bool Listener::listen(const QString& name) {
  sockaddr_un address;
  const socklen_t length = abstractAddress(name, address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      ::listen(fd, kMostCallsAtOnce * 2) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &Listener::acceptCalls);
  return true;
}

void Listener::acceptCalls() {
  for (int turn = 0; turn < kAcceptsPerTurn; ++turn) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) pauseAccepting();
      return;
    }
    // Another account gets nothing, not even a reply; so do calls beyond the few at once.
    if (!ofThisAccount(fd) || *openCalls_ >= kMostCallsAtOnce) {
      ::close(fd);
      continue;
    }
    new Call(fd, this, openCalls_, [this] { emit raiseRequested(); });
  }
}

void Listener::pauseAccepting() {
  notifier_->setEnabled(false);
  QTimer::singleShot(kAcceptPause, this, [this] { notifier_->setEnabled(true); });
}

}  // namespace view::channel
