#pragma once
// One running game per per-user folder. The first start locks the folder and listens for later
// starts of the same account; a later start asks it to bring its window to the front and leaves
// without touching a file. A lock left by a process that no longer runs is taken over. Only the
// lock decides who plays: the channel beside it (qt/instance_channel.h) only brings a window
// forward.

#include <QDeadlineTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

#include "qt/instance_channel.h"

class QWidget;

namespace view {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    Ours,        // this process holds the folder; the leftovers of killed saves are gone
    HandedOver,  // the game holding it brought its window to the front
    InUse,       // held by a game that did not answer in time, or cannot be reached
  };

  explicit SingleInstance(const QString& dataFolder,
                          std::chrono::milliseconds patience = std::chrono::seconds(3));
  ~SingleInstance() override;

  // No message, no window: the caller says what it means.
  Claim claim();
  const QString& dataFolder() const { return folder_; }

  // Once the folder is ours: a later start brings `window` (or the dialog it shows) to the front.
  void raiseOnRequest(QWidget& window);

 signals:
  void raiseRequested();

 private:
  bool takeLock();
  channel::Answer askHolderToRaise(const QDeadlineTimer& deadline) const;

  QString folder_;
  std::chrono::milliseconds patience_;
  QLockFile lock_;
  channel::Listener listener_;
};

// For main(): claims the folder; when it is not ours, says why where needed and gives the exit
// code the program ends with.
std::optional<int> exitCodeInsteadOfStarting(SingleInstance& instance);

}  // namespace view
