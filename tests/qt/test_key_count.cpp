// The key count the end-to-end tests wait on: every key press a window took counts once, a
// shortcut counts where it fires, and a key an application filter holds (as the accessibility
// bridge holds each key while a screen reader is on) counts only when it is let through.
#include <QKeyEvent>
#include <QShortcut>
#include <QtTest>
#include <array>
#include <cstdint>
#include <memory>

#include "qt/key_count.h"

namespace {

// Holds every key press from the window system and lets each through later as a copy, as the
// bridge does once the registry has answered.
class HoldingFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !event->spontaneous()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    held.push_back({watched, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                         key->text())});
    return true;
  }
  void letThrough() {
    for (auto& [target, event] : held) QCoreApplication::postEvent(target, event.release());
    held.clear();
  }
  std::vector<std::pair<QObject*, std::unique_ptr<QKeyEvent>>> held;
};

// A window whose focused child ignores every key, so that a key climbs to the window as well.
class Climbing : public QWidget {
 public:
  int keysHandled = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keysHandled; }
};

struct Scene {
  Scene() : child(&window) {
    child.setFocusPolicy(Qt::StrongFocus);
    window.resize(100, 100);
    window.show();
    child.setFocus();
  }
  Climbing window;
  QWidget child;
};

}  // namespace

class KeyCountTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeyCountsOnceAsItClimbs() {
    Scene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    view::KeyCount keys;
    // What a report says has happened has happened: the key is handled by then.
    QList<int> handledWhenTold;
    keys.changed = [&] { handledWhenTold << scene.window.keysHandled; };
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
      QTest::keyClick(scene.window.windowHandle(), key);
      QCOMPARE(scene.window.keysHandled, keys.taken());
    }
    QCOMPARE(keys.taken(), 2);
    QTRY_COMPARE(handledWhenTold.value(handledWhenTold.size() - 1), 2);
    QVERIFY(!handledWhenTold.contains(0));
  }

  void aShortcutCountsWhereItFires() {
    Scene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QShortcut shortcut(QKeySequence(Qt::Key_N), &scene.window);
    int fired = 0;
    connect(&shortcut, &QShortcut::activated, this, [&fired] { ++fired; });
    view::KeyCount keys;
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_N);
    QCOMPARE(fired, 1);
    QCOMPARE(keys.taken(), 1);
  }

  void aHeldKeyCountsWhenLetThrough() {
    Scene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    view::KeyCount keys;
    // Installed later, so asked first: where the bridge stands.
    HoldingFilter bridge;
    qApp->installEventFilter(&bridge);
    QTest::keyClick(scene.window.windowHandle(), Qt::Key_Right);
    QCOMPARE(bridge.held.size(), size_t{1});
    QCoreApplication::processEvents();
    QCOMPARE(keys.taken(), 0);
    bridge.letThrough();
    QTRY_COMPARE(keys.taken(), 1);
    qApp->removeEventFilter(&bridge);
  }

  void keysFromTheXServer_data() {
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arrived");
    QTest::newRow("key press") << QByteArray("xcb_generic_event_t") << 2 << 1;
    QTest::newRow("key press another client sent")
        << QByteArray("xcb_generic_event_t") << 0x82 << 1;
    QTest::newRow("key release") << QByteArray("xcb_generic_event_t") << 3 << 0;
    QTest::newRow("button press") << QByteArray("xcb_generic_event_t") << 4 << 0;
    QTest::newRow("another window system") << QByteArray("windows_generic_MSG") << 2 << 0;
  }
  void keysFromTheXServer() {
    QFETCH(QByteArray, type);
    QFETCH(int, code);
    QFETCH(int, arrived);
    view::KeyCount keys;
    std::array<std::uint8_t, 32> event{};  // an X event is 32 bytes; the first is its code
    event[0] = static_cast<std::uint8_t>(code);
    QVERIFY(!keys.nativeEventFilter(type, event.data(), nullptr));  // never swallowed
    QCOMPARE(keys.arrived(), arrived);
    QCOMPARE(keys.taken(), 0);
  }
};

QTEST_MAIN(KeyCountTest)
#include "test_key_count.moc"
