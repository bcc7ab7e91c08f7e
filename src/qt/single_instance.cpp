#include "qt/single_instance.h"

#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "app/data_folder.h"
#include "app/texts.h"
#include "file/atomic_write.h"
#include "qt/message_box.h"

namespace view {

namespace {

const QString kLockFile = QStringLiteral("kuminarabe.lock");
// Between two tries while the holder has the lock but does not listen yet (it has just started).
constexpr std::chrono::milliseconds kRetryPause(50);

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, std::chrono::milliseconds patience)
    : folder_(dataFolder), patience_(patience), lock_(dataFolder + QLatin1Char('/') + kLockFile) {
  // A lock is stale only when its process is gone: a game may stay open for days.
  lock_.setStaleLockTime(0);
  connect(&listener_, &channel::Listener::raiseRequested, this, &SingleInstance::raiseRequested);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim() {
  QDir().mkpath(folder_);
  const QDeadlineTimer deadline(patience_);
  for (;;) {
    if (takeLock()) {
      // Should the name be taken, the game still plays; later starts then find the folder in use.
      listener_.listen(channel::name(folder_, ::geteuid()));
      removeLeftoversOfWrites(folder_, filesWrittenToUserDataFolder());
      return Claim::Ours;
    }
    switch (askHolderToRaise(deadline)) {
      case channel::Answer::Raised:
        return Claim::HandedOver;
      case channel::Answer::Stranger:
        // The holder can never listen on a name another account holds: no use waiting for it.
        return Claim::InUse;
      case channel::Answer::Nobody:
        break;
    }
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

channel::Answer SingleInstance::askHolderToRaise(const QDeadlineTimer& deadline) const {
  const channel::Answer answer = channel::askToRaise(channel::name(folder_, ::geteuid()), deadline);
  if (answer == channel::Answer::Raised) return answer;
  // A game of an older version listens on the name without the account; a stranger there is
  // no sign of anything.
  if (channel::askToRaise(channel::legacyName(folder_), deadline) == channel::Answer::Raised)
    return channel::Answer::Raised;
  return answer;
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
  // No window of this game is up yet: the box is at the designed size.
  makeMessageBox(BoxKind::Warning, text, 1.0)->exec();
  return 1;
}

}  // namespace view
