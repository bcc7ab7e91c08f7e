// Plays whoever else may reach a game's channel, run as the player or as another account:
//   call <name> raise|silent|<n>     connect, send the raise line, nothing, or n bytes without a
//                                    line end; print "reply=<line or none> sent=<bytes> ms=<time
//                                    until the game closed the call>"
//   hold <name> <count>              open count connections, print "held <n>", keep them until
//                                    standard input closes
//   squat [--lock <file>] <name>...  take the names (and the lock file) first, print "squatting",
//                                    answer every line with the game's reply and print "asked",
//                                    until standard input closes
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLockFile>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "qt/instance_channel.h"

namespace {

namespace channel = view::channel;

// Far above anything the game should take; the caller never hangs a test for long.
constexpr int kSafetySeconds = 10;

void say(const QByteArray& line) {
  std::puts(line.constData());
  std::fflush(stdout);
}

int connectTo(const QString& name) {
  sockaddr_un address;
  const socklen_t length = channel::abstractAddress(name, address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval safety{kSafetySeconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &safety, sizeof safety);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &safety, sizeof safety);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

qint64 sendAll(int fd, const QByteArray& bytes) {
  qint64 sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent),
                             MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // closed by the game (EPIPE), or the safety time passed
    sent += n;
  }
  return sent;
}

int call(const QString& name, const QString& what) {
  const int fd = connectTo(name);
  if (fd < 0) {
    say("refused");
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  QByteArray payload;
  if (what == u"raise")
    payload = channel::kRaise;
  else if (what != u"silent")
    payload.fill('x', what.toLongLong());
  const qint64 sent = sendAll(fd, payload);
  QByteArray reply;
  char chunk[256];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    reply.append(chunk, n);
  }
  ::close(fd);
  say("reply=" + (reply.isEmpty() ? QByteArray("none") : reply.trimmed()) +
      " sent=" + QByteArray::number(sent) + " ms=" + QByteArray::number(clock.elapsed()));
  return 0;
}

void waitForStandardInputToClose() {
  char buffer[64];
  while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
  }
}

int hold(const QString& name, int count) {
  // One descriptor a connection: as many as this account may have.
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  std::vector<int> held;
  for (int i = 0; i < count; ++i) {
    const int fd = connectTo(name);
    if (fd < 0) break;
    held.push_back(fd);
  }
  say("held " + QByteArray::number(static_cast<qsizetype>(held.size())));
  waitForStandardInputToClose();
  for (const int fd : held) ::close(fd);
  return 0;
}

int squat(QStringList args) {
  QLockFile lock(args.size() > 1 && args.front() == u"--lock" ? args.at(1) : QString());
  if (args.front() == u"--lock") {
    if (!lock.tryLock(0)) return 1;
    args = args.mid(2);
  }
  std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
  for (const QString& name : args) {
    sockaddr_un address;
    const socklen_t length = channel::abstractAddress(name, address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(fd, 64) != 0)
      return 1;
    watched.push_back({fd, POLLIN, 0});
  }
  say("squatting");
  for (;;) {
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return 1;
    if (watched.front().revents != 0) {
      char buffer[64];
      if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;
    }
    for (size_t i = 1; i < watched.size(); ++i) {
      if ((watched[i].revents & POLLIN) == 0) continue;
      const int fd = ::accept4(watched[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      const timeval briefly{1, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &briefly, sizeof briefly);
      char line[64];
      if (::read(fd, line, sizeof line) > 0) {
        say("asked");
        sendAll(fd, channel::kRaised);
      }
      ::close(fd);
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.size() == 3 && args[0] == u"call") return call(args[1], args[2]);
  if (args.size() == 3 && args[0] == u"hold") return hold(args[1], args[2].toInt());
  if (args.size() >= 2 && args[0] == u"squat") return squat(args.mid(1));
  std::fputs("usage: instance_caller call|hold|squat ...\n", stderr);
  return 2;
}
