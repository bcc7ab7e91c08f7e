// The main window's zoom reaches every window: at 100, 150, 200 and 300 % each kind of message
// box and each page of the secondary window shows its text at the factor and lies inside the
// screen's work area; the secondary window takes the zoom keys and F11 itself. The boxes' buttons
// carry no icons. Everything is opened as the player opens it, through the real window.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "box_rules.h"
#include "dialog_scene.h"
#include "large_screen.h"
#include "qt/form2_dialog.h"
#include "qt/real_host.h"
#include "qt/user_settings.h"
#include "qt/window_size.h"
#include "qt/window_zoom.h"
#include "secondary/form2.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

using WhileUp = std::function<void(QWidget&)>;

// Runs `whileUp` with the next modal window to come up in front of `outer` (a box, or the
// secondary window); it must close it.
void whenUp(WhileUp whileUp, QPointer<QWidget> outer = QApplication::activeModalWidget()) {
  QTimer::singleShot(0, [whileUp, outer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == outer.data() || !modal->isVisible()) {
      whenUp(whileUp, outer);
      return;
    }
    whileUp(*modal);
  });
}

int stepOf(int percent) {
  const auto at = std::find(view::kZoomPercents.begin(), view::kZoomPercents.end(), percent);
  return static_cast<int>(at - view::kZoomPercents.begin());
}

// The real window zoomed to a step, with the real boxes and secondary window in place of the
// fake Host's records.
struct ZoomedGame {
  WindowScene scene;
  view::RealHost real;
  double factor = 1;
  bool zoomed = false;  // the main window reached the step asked for

  explicit ZoomedGame(int percent) {
    real.attach(
        scene.view.get(), [this] { scene.view->sync(); },
        [this] { return scene.view->viewport().scale(); });
    scene.host.onMessage = [this] { real.showMessage(scene.host.messages.last()); };
    scene.host.onConfirm = [this] {
      scene.host.confirmAnswers = {real.confirm(scene.host.questions.last())};
    };
    scene.host.onModal = [this](TForm2& form) { real.showModal(form); };
    scene.view->setZoomStep(stepOf(percent));
    zoomed = QTest::qWaitFor([&] { return scene.view->zoomStep() == stepOf(percent); });
    factor = scene.view->viewport().scale();
  }
};

bool textAt(const QWidget& w, double designedSize, double factor) {
  return std::abs(w.fontInfo().pixelSize() - designedSize * factor) <= 1;
}

QString describe(const QWidget& w) {
  return u"%1 \"%2\" %3 px"_s.arg(QString::fromLatin1(w.metaObject()->className()),
                                  w.accessibleName(), QString::number(w.fontInfo().pixelSize()));
}

// A window or box inside the screen's work area, frame and all.
bool insideWorkArea(const QWidget& w) {
  return w.screen()->availableGeometry().contains(w.frameGeometry());
}

// The text of a box that comes up: run `open` (which brings it up) and check the box.
QStringList checkBox(double factor, const std::function<void()>& open, int answerKey) {
  QStringList faults;
  bool seen = false;
  whenUp([&](QWidget& modal) {
    seen = true;
    faults = boxFaults(modal, factor);
    if (!qobject_cast<QMessageBox*>(&modal)) faults << u"no message box came up"_s;
    QTest::keyClick(&modal, Qt::Key(answerKey));
  });
  open();
  if (!seen) faults << u"no box"_s;
  return faults;
}

// An idiom file the editor's summary has much to say about: below the sixteen lines of its
// heading, a built-in idiom, one of three characters and one not in kanji.
const QByteArray kFaultyIdioms =
    QByteArray("heading\r\n").repeated(16) +
    "温故知新\r\n意味\r\nおんこちしん\r\n一二三\r\n意味\r\nいちにさん\r\n"
    "abcd\r\n意味\r\nえーびーしーでぃー\r\n";

}  // namespace

class ZoomReachTest : public QObject {
  Q_OBJECT

  QTemporaryDir config_;

 private slots:
  // The secondary window's remembered size lives in the settings file: a fresh one.
  void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

  void boxesAtTheFactor_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("kind");
    for (int percent : {100, 150, 200, 300})
      for (const QString& kind : {u"error"_s, u"question"_s, u"summary"_s})
        QTest::addRow("%s at %d %%", qPrintable(kind), percent) << percent << kind;
  }
  // The practice count's error, the editor's save question and its summary, each as the player
  // meets it: the text and buttons at the main window's factor, plain buttons, on the screen.
  void boxesAtTheFactor() {
    QFETCH(int, percent);
    QFETCH(QString, kind);
    ZoomedGame game(percent);
    QVERIFY(game.zoomed);
    TForm1& f = *game.scene.form;
    QStringList faults;
    if (kind == u"error") {
      faults = checkBox(
          game.factor, [&] { game.scene.practice(999); }, Qt::Key_Return);
      QCOMPARE(game.scene.host.messages.size(), 1);
    } else {
      game.scene.folders.writeUser(u"NewTuikamondai.txt"_s,
                                   kind == u"summary" ? kFaultyIdioms : QByteArray("x\r\n"));
      whenUp([&](QWidget& window) {
        auto* memo = window.findChild<QPlainTextEdit*>();
        QTest::keyClicks(memo, u"y"_s);
        if (kind == u"summary")
          faults = checkBox(
              game.factor,
              [&] {
                QTest::mouseClick(buttonReading(static_cast<Form2Dialog&>(window), u"OK"_s),
                                  Qt::LeftButton);
              },
              Qt::Key_N);
        else
          faults = checkBox(
              game.factor, [&] { QTest::keyClick(&window, Qt::Key_Escape); }, Qt::Key_N);
        if (window.isVisible()) static_cast<QDialog&>(window).done(0);
      });
      game.scene.click(f.BtnTuikaMondai);
      QCOMPARE(game.scene.host.questions.size(), 1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
  }

  void pagesAtTheFactor_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("page");
    for (int percent : {100, 150, 200, 300})
      for (const QString& page : {u"help"_s, u"results"_s, u"editor"_s, u"熟語帳"_s})
        QTest::addRow("%s at %d %%", qPrintable(page), percent) << percent << page;
  }
  // Each page opens at the main window's factor times its designed size, inside the work area,
  // with its text at the factor.
  void pagesAtTheFactor() {
    QFETCH(int, percent);
    QFETCH(QString, page);
    ZoomedGame game(percent);
    QVERIFY(game.zoomed);
    TForm1& f = *game.scene.form;
    game.scene.folders.writeData(u"help.txt"_s, "help\r\n");
    QStringList faults;
    bool seen = false;
    whenUp([&](QWidget& modal) {
      seen = true;
      auto* dialog = qobject_cast<Form2Dialog*>(&modal);
      if (!dialog) {
        faults << u"no secondary window"_s;
        QTest::keyClick(&modal, Qt::Key_Return);
        return;
      }
      const double s = game.factor;
      if (dialog->size() != QSize(qRound(504 * s), qRound(480 * s)))
        faults << u"opened at %1x%2"_s.arg(dialog->width()).arg(dialog->height());
      if (!insideWorkArea(*dialog)) faults << u"outside the work area"_s;
      if (std::abs(dialog->viewport().scale() - s) > 0.01) faults << u"drawn at another factor"_s;
      // The largest text of the page, and its table's.
      const QList<std::pair<QWidget*, double>> texts = [&]() -> QList<std::pair<QWidget*, double>> {
        if (page == u"help") return {{dialog->findChild<QPlainTextEdit*>(), 14}};
        if (page == u"results") return {{dialog->findChild<QTableView*>(), 12}};
        if (page == u"editor")
          return {{dialog->findChild<QPlainTextEdit*>(), 14},
                  {buttonReading(*dialog, u"OK"_s), 18}};
        return {{dialog->findChild<QComboBox*>(),
                 game.scene.form->Form2()->ComboBoxJukugoFilter.font.size},
                {buttonReading(*dialog, game.scene.form->Form2()->BtnJukugoRenshu.caption), 14}};
      }();
      for (const auto& [w, designed] : texts)
        if (!w || !w->isVisible() || !textAt(*w, designed, s))
          faults << (w ? describe(*w) : u"a control missing"_s);
      dialog->done(0);
    });
    if (page == u"help") game.scene.click(f.BtnHelp);
    if (page == u"results") game.scene.click(f.BtnSeiseki);
    if (page == u"editor") game.scene.click(f.BtnTuikaMondai);
    if (page == u"熟語帳") game.scene.key(Qt::Key_J);
    QVERIFY(seen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
  }

  // The zoom keys and F11 in the secondary window act on it, by real key events to the control
  // that has the keyboard there; the main window stays as it was.
  void secondaryWindowZoomKeys() {
    ZoomedGame game(150);
    QVERIFY(game.zoomed);
    const QSize mainSize = game.scene.view->size();
    QList<QSize> sizes;
    bool fullScreen = false, leftFullScreen = false, openAfterEscape = false;
    whenUp([&](QWidget& window) {
      // The keys go to the window in front once it is the active one, as the desktop makes it.
      if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
        return static_cast<QDialog&>(window).done(0);
      const auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        const QSize before = window.size();
        QTest::keyClick(target, Qt::Key(key), mods);
        // A key that changed nothing shows in the sizes.
        static_cast<void>(QTest::qWaitFor([&] { return window.size() != before; }, 2000));
        sizes << window.size();
      };
      press(Qt::Key_Plus);   // 175 %
      press(Qt::Key_Equal);  // 200 %
      press(Qt::Key_Minus);  // 175 %
      press(Qt::Key_0);      // 100 %
      press(Qt::Key_F11, Qt::NoModifier);
      fullScreen = window.isFullScreen();
      QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
      leftFullScreen = QTest::qWaitFor([&] { return !window.isFullScreen(); });
      openAfterEscape = window.isVisible();
      static_cast<QDialog&>(window).done(0);
    });
    game.scene.folders.writeData(u"help.txt"_s, "help\r\n");
    game.scene.click(game.scene.form->BtnHelp);
    QCOMPARE(sizes.size(), 5);
    QCOMPARE(sizes[0], QSize(882, 840));
    QCOMPARE(sizes[1], QSize(1008, 960));
    QCOMPARE(sizes[2], QSize(882, 840));
    QCOMPARE(sizes[3], QSize(504, 480));
    QVERIFY(fullScreen);
    QVERIFY(leftFullScreen);
    QVERIFY(openAfterEscape);
    QCOMPARE(game.scene.view->size(), mainSize);
  }

  // A size the player gave the secondary window holds, whatever the main window's factor; a
  // window they never sized remembers nothing.
  void aSizeThePlayerGaveHolds() {
    view::userSettings()->remove(u"secondaryWindow"_s);
    {
      ZoomedGame game(200);
      QVERIFY(game.zoomed);
      whenUp([](QWidget& window) { static_cast<QDialog&>(window).done(0); });
      game.scene.click(game.scene.form->BtnSeiseki);
    }
    QVERIFY(!view::userSettings()->contains(u"secondaryWindow/width"_s));
    {
      ZoomedGame game(200);
      QVERIFY(game.zoomed);
      whenUp([](QWidget& window) {
        window.resize(700, 650);
        static_cast<void>(QTest::qWaitFor([&] { return window.size() == QSize(700, 650); }));
        static_cast<QDialog&>(window).done(0);
      });
      game.scene.click(game.scene.form->BtnSeiseki);
    }
    ZoomedGame game(300);
    QVERIFY(game.zoomed);
    QSize opened;
    whenUp([&](QWidget& window) {
      opened = window.size();
      static_cast<QDialog&>(window).done(0);
    });
    game.scene.click(game.scene.form->BtnSeiseki);
    QCOMPARE(opened, QSize(700, 650));
  }

  // The room a zoom step has: the work area less the window's frame.
  void roomLeavesTheFrame() {
    QCOMPARE(view::roomInside(QSize(1920, 1200), QMargins(1, 19, 1, 1)), QSize(1918, 1180));
    QCOMPARE(view::zoomedSize(4, QSize(605, 600),
                              view::roomInside(QSize(1920, 1200), QMargins(1, 19, 1, 1))),
             QSize(1059, 1050));
  }
};

QTEST_MAIN_ON_A_LARGE_SCREEN(ZoomReachTest)

#include "test_zoom_reach.moc"
