#include "qt/key_count.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdint>

namespace view {

namespace {

// The core protocol's KeyPress code; the high bit marks events another client sent.
constexpr std::uint8_t kXKeyPress = 2;

bool isXKeyPress(const QByteArray& type, const void* message) {
  if (type != QByteArrayLiteral("xcb_generic_event_t")) return false;
  const auto responseType = *static_cast<const std::uint8_t*>(message);
  return (responseType & 0x7f) == kXKeyPress;
}

class EventWatch : public QObject {
 public:
  EventWatch(std::function<void(QObject*, QEvent*)> seen, QObject* parent)
      : QObject(parent), seen_(std::move(seen)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    seen_(watched, event);
    return false;
  }

 private:
  std::function<void(QObject*, QEvent*)> seen_;
};

}  // namespace

KeyCount::KeyCount(QObject* parent)
    : QObject(parent),
      applicationWatch_(new EventWatch(
          [this](QObject* watched, QEvent* event) {
            // Shortcuts fire before any key event is made, so they are counted where they land.
            if (event->type() == QEvent::Shortcut) countLater(taken_);
            if (watched->isWindowType()) watchWindow(watched);
          },
          this)),
      windowWatch_(new EventWatch(
          [this](QObject*, QEvent* event) {
            if (event->type() == QEvent::KeyPress) countLater(taken_);
          },
          this)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(applicationWatch_);
}

KeyCount::~KeyCount() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool KeyCount::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (isXKeyPress(type, message)) countLater(arrived_);
  return false;
}

void KeyCount::watchWindow(QObject* window) {
  if (windows_.contains(window)) return;
  windows_.insert(window);
  connect(window, &QObject::destroyed, this, [this, window] { windows_.remove(window); });
  // A filter of the object itself runs after all of the application's filters: a key seen here
  // got past the bridge's.
  window->installEventFilter(windowWatch_);
}

void KeyCount::countLater(int& counter) {
  ++counter;
  if (reportDue_) return;
  reportDue_ = true;
  QTimer::singleShot(0, this, [this] {
    reportDue_ = false;
    if (changed) changed();
  });
}

}  // namespace view
