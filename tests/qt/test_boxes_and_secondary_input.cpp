// The message boxes and the secondary window, worked by mouse and by keys through Qt's own event
// delivery: each answer and button reaches the game, and a control the window does not show
// takes no input.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "dialog_scene.h"
#include "qt/form2_dialog.h"
#include "qt/real_host.h"
#include "secondary/form2.h"
#include "support/fixtures.h"

using namespace Qt::StringLiterals;

namespace {

using BoxInput = std::function<void(QMessageBox&)>;

// Matches on the start of the label only, so whatever follows the word on the button does not
// matter. Gives the first match among all descendants, or null when no label starts with `prefix`.
QAbstractButton* boxButton(QWidget& box, const QString& prefix) {
  for (QAbstractButton* b : box.findChildren<QAbstractButton*>())
    if (b->text().startsWith(prefix)) return b;
  return nullptr;
}

// Answers the next modal box with `input` once it is up.
void answerNextBox(const BoxInput& input) {
  // A zero timer fires only when an event loop runs, so this returns at once and the input runs
  // later, inside the loop of the box. Call it before the call that opens the box. The lambda
  // copies `input`, because the reference may be gone by the time the timer fires.
  QTimer::singleShot(0, [input] {
    // Null both when no modal widget is up and when the one that is up is no message box; either
    // way the wait goes on.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // Tries again every 10 ms until a message box is up, so a box that opens late still gets its
      // answer.
      QTimer::singleShot(10, [input] { answerNextBox(input); });
      return;
    }
    input(*box);
  });
}

// The editor with a template to start from, and a help text.
struct EditorScene : DialogScene {
  EditorScene() {
    folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    folders.writeData(u"help.txt"_s, "one\r\ntwo\r\n");
  }
  // Opens the window in the role `show` gives it and runs `input` once it is up.
  void run(void (TForm2::*show)(), std::function<void(Form2Dialog&)> input) {
    // The input is handed over before the window opens; the tests read its results as soon as
    // run() returns.
    showForReal(std::move(input));
    (form.get()->*show)();
  }
  bool saved() const { return QFile::exists(folders.userFile(u"NewTuikamondai.txt"_s)); }
};

// Leaves the text changed, which the close box and Escape rows need: both expect one question
// about saving.
void typeALine(Form2Dialog& d) {
  auto* memo = d.findChild<QPlainTextEdit*>();
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, u"abc"_s);
}

}  // namespace

// Specialises a Qt template, so it stands at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(BoxInput)

class BoxesAndSecondaryInputTest : public QObject {
  Q_OBJECT

 private slots:
  void yesNoBox_data() {
    QTest::addColumn<BoxInput>("input");
    QTest::addColumn<bool>("yes");
    QTest::newRow("はい, mouse") << BoxInput([](QMessageBox& b) {
      QTest::mouseClick(boxButton(b, u"はい"_s), Qt::LeftButton);
    }) << true;
    QTest::newRow("いいえ, mouse") << BoxInput([](QMessageBox& b) {
      QTest::mouseClick(boxButton(b, u"いいえ"_s), Qt::LeftButton);
    }) << false;
    QTest::newRow("Y key") << BoxInput([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Y); })
                           << true;
    QTest::newRow("N key") << BoxInput([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_N); })
                           << false;
    // Sent to the widget that has the focus, not to the box, so the row also checks that はい holds
    // it from the start.
    QTest::newRow("Enter takes the default, はい")
        << BoxInput([](QMessageBox& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Return); })
        << true;
    QTest::newRow("Escape") << BoxInput([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); })
                            << false;
    QTest::newRow("Tab to いいえ and Space") << BoxInput([](QMessageBox& b) {
      // No Tab is pressed: the focus is set with the reason a Tab would give, then Space presses
      // the focused button.
      QAbstractButton* no = boxButton(b, u"いいえ"_s);
      no->setFocus(Qt::TabFocusReason);
      QTest::keyClick(no, Qt::Key_Space);
    }) << false;
  }
  void yesNoBox() {
    QFETCH(BoxInput, input);
    QFETCH(bool, yes);
    view::RealHost host;
    answerNextBox(input);
    QCOMPARE(host.confirm(u"前回の続きからゲームを始めますか？"_s), yes);
  }

  void messageBoxClosesByKeyAndByMouse() {
    view::RealHost host;
    // Each call answers one box, so the second message needs an answer of its own. There is no
    // result to compare: the test passes once both calls return.
    answerNextBox([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); });
    host.showMessage(u"100手以下で半角数字だけを入力してください。"_s);
    answerNextBox(
        [](QMessageBox& b) { QTest::mouseClick(b.findChild<QPushButton*>(), Qt::LeftButton); });
    host.showMessage(u"もう一度"_s);
  }

  void editorButtonsAndCloseBox_data() {
    QTest::addColumn<std::function<void(Form2Dialog&)>>("input");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("questions");  // "save the changes?" boxes asked
    using Input = std::function<void(Form2Dialog&)>;
    QTest::newRow("OK, mouse") << Input([](Form2Dialog& d) {
      typeALine(d);
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
    }) << true << 0;
    QTest::newRow("OK, Tab and Space") << Input([](Form2Dialog& d) {
      typeALine(d);
      buttonReading(d, u"OK"_s)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(buttonReading(d, u"OK"_s), Qt::Key_Space);
    }) << true << 0;
    // Cancel drops the typed line without asking, 0 questions, while closing the window with the
    // same change asks once.
    QTest::newRow("キャンセル, mouse") << Input([](Form2Dialog& d) {
      typeALine(d);
      QTest::mouseClick(buttonReading(d, u"キャンセル"_s), Qt::LeftButton);
    }) << false << 0;
    QTest::newRow("close box") << Input([](Form2Dialog& d) {
      typeALine(d);
      d.close();
    }) << false << 1;
    QTest::newRow("Escape") << Input([](Form2Dialog& d) {
      typeALine(d);
      QTest::keyClick(&d, Qt::Key_Escape);
    }) << false << 1;
  }
  void editorButtonsAndCloseBox() {
    QFETCH(std::function<void(Form2Dialog&)>, input);
    QFETCH(bool, saved);
    QFETCH(int, questions);
    EditorScene s;
    // Stays false if the input never runs, so the check after run() catches that too. It is set
    // inside the callback, while the dialog is at hand.
    bool closed = false;
    s.run(&TForm2::ShowTuikaMondai, [&](Form2Dialog& d) {
      input(d);
      closed = !d.isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(s.saved(), saved);
    QCOMPARE(s.host.questions.size(), questions);  // "save?" answered No: closes, nothing saved
    QVERIFY(!s.form->Showing);
  }

  // In the help role the editor's buttons are not shown: nothing reaches them, not even an
  // accessibility action.
  void hiddenButtonsTakeNoInput() {
    EditorScene s;
    s.run(&TForm2::ShowHelp, [&](Form2Dialog& d) {
      for (const QString& text : {u"OK"_s, u"キャンセル"_s}) {
        QPushButton* b = buttonReading(d, text);
        // Inside the lambda a failed QVERIFY leaves only the lambda, not the test function.
        QVERIFY(b && !b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(b, Qt::Key_Space);
        // An accessibility action reaches the button without a mouse or key event, so it is tried
        // apart from those two.
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            a && a->actionInterface())
          a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(d.isVisible());
      }
      QVERIFY(s.form->Showing);
      QVERIFY(!s.saved());
      // The window itself still takes keys: Escape closes it, which also ends run().
      QTest::keyClick(&d, Qt::Key_Escape);
      QVERIFY(!d.isVisible());
    });
    QVERIFY(!s.form->Showing);
  }
};

// Supplies main() with a QApplication; the moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(BoxesAndSecondaryInputTest)
#include "test_boxes_and_secondary_input.moc"
