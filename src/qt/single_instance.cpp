#include "qt/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <QWindow>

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

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, std::chrono::milliseconds patience)
    : folder_(dataFolder), patience_(patience), lock_(dataFolder + QLatin1Char('/') + kLockFile) {
  // A lock is stale only when its process is gone: a game may stay open for days.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) answer(socket);
  });
}

SingleInstance::~SingleInstance() = default;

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
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(serverName(folder_));
  if (!socket.waitForConnected(millisecondsLeft(deadline))) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(millisecondsLeft(deadline))) return false;
  QByteArray reply;
  while (!reply.endsWith('\n') && socket.waitForReadyRead(millisecondsLeft(deadline)))
    reply += socket.readAll();
  return reply == kRaised;
}

void SingleInstance::listen() {
  // Should the name be taken, the game still plays; later starts then find the folder in use.
  server_.listen(serverName(folder_));
}

void SingleInstance::answer(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
    if (!socket->canReadLine()) return;
    if (socket->readLine() == kRaise) {
      emit raiseRequested();
      socket->write(kRaised);
    }
    socket->disconnectFromServer();
  });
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
