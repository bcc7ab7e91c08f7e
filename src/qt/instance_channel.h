#pragma once
// The channel a running game listens on for the later starts of its own account: a Unix socket in
// the abstract namespace. Such a name has no file permissions, every account on the machine can
// reach it and anyone may take it first, so each end asks the kernel who the other end is
// (SO_PEERCRED) and deals only with its own account. A call is one short line, answered once:
// whatever a caller sends, the listener holds a few descriptors and a few bytes for it, briefly.

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace view::channel {

inline const QByteArray kRaise = "raise\n";
inline const QByteArray kRaised = "raised\n";
// Longer than any line of the protocol: a caller that sends this much without a line end is done.
constexpr qsizetype kLongestLine = 16;
// A later start sends its line as soon as it connects; one that has not by then is closed.
constexpr std::chrono::milliseconds kCallTime(1000);
// Later starts come one at a time; calls beyond these are closed as they arrive.
constexpr int kMostCallsAtOnce = 4;

// The name a game with `folder` listens on for `account`. Two folders, or one folder of two
// accounts, never meet; two spellings of one folder do.
QString name(const QString& folder, uid_t account);
// The name of versions that listened for the folder alone; they are still asked, never listened on.
QString legacyName(const QString& folder);

// An address in the abstract namespace: a leading zero byte, then the name.
socklen_t abstractAddress(const QString& name, sockaddr_un& address);

// The account of the process at the other end of a connected Unix socket, as the kernel says.
std::optional<uid_t> peerAccount(int fd);

enum class Answer {
  Raised,    // a game of this account brought its window to the front
  Stranger,  // another account holds the name: nothing was sent to it
  Nobody,    // nobody listens, or no answer in time
};
Answer askToRaise(const QString& name, const QDeadlineTimer& deadline);

class Listener : public QObject {
  Q_OBJECT

 public:
  explicit Listener(QObject* parent = nullptr);
  ~Listener() override;

  // False when the name cannot be had (taken by another process).
  bool listen(const QString& name);

 signals:
  void raiseRequested();

 private:
  void acceptCalls();
  void pauseAccepting();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  // Shared with the open calls, which count themselves out when they close.
  std::shared_ptr<int> openCalls_ = std::make_shared<int>(0);
};

}  // namespace view::channel
