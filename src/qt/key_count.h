#pragma once
// Counts the keys the program reads from the X server and the keys its windows take, for the
// end-to-end tests (only when the state dump is on). The two differ while a screen reader
// holds a key: the accessibility bridge hands each key to the desktop's registry and passes it
// on only when the answer comes, or its wait runs out. A test reads the pair to tell a key that
// never reached the program from one the program took and the reader stayed silent about.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>
#include <functional>

namespace view {

class KeyCount : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit KeyCount(QObject* parent = nullptr);
  ~KeyCount() override;

  // Key presses read from the window system, whatever became of them.
  int arrived() const { return arrived_; }
  // Key presses a window of the program took, or a shortcut of it: past every filter.
  int taken() const { return taken_; }

  // Runs after a count has changed, once the key has been handled (from the event loop, not
  // inside the key's delivery).
  std::function<void()> changed;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void watchWindow(QObject* window);
  void countLater(int& counter);

  QObject* applicationWatch_;  // finds the windows, and counts the shortcuts
  QObject* windowWatch_;       // sees what each window gets, after every filter of the program
  QSet<QObject*> windows_;
  int arrived_ = 0;
  int taken_ = 0;
  bool reportDue_ = false;
};

}  // namespace view
