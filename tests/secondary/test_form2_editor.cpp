// The editor of the player's own idioms: which file it shows, saving, discarding, the question
// on closing, and what happens when the text cannot be saved.
#include <QDir>
#include <QFile>
#include <QTest>

#include "form2_fixture.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kTemplate{u"説明1"_s, u"説明2"_s, u"温故知新"_s, u"昔のことを学ぶ。"_s,
                            u"おんこちしん"_s};

// A line the player types at the end of the text, as the widget layer reports it.
void type(TForm2& f, const QString& line) {
  f.MemoHelpChange(f.MemoHelp.lines + QStringList{line});
}

}  // namespace

class TestForm2Editor : public QObject {
  Q_OBJECT

 private slots:
  // The template the first time, the player's own file once it has been saved.
  void showsTemplateThenThePlayersFile() {
    Form2Scene s;
    s.writeTemplate(kTemplate);
    QStringList shown;
    s.host.onModal = [&](TForm2& f) {
      shown = f.MemoHelp.lines;
      type(f, u"一期一会"_s);
      f.BtnTuikaOKClick();
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(shown, kTemplate);
    QVERIFY(QFile::exists(s.userFile()));

    s.form->ShowTuikaMondai();
    QCOMPARE(shown, kTemplate + QStringList{u"一期一会"_s});
    QCOMPARE(s.host.modals, 2);
  }

  void opensEditableWithTheCaretAtTheEnd() {
    Form2Scene s;
    s.writeUserFile({u"一"_s, u"二三"_s});
    const int focusBefore = s.form->MemoHelp.focusRequests;
    s.host.onModal = [&](TForm2& f) {
      QVERIFY(!f.MemoHelp.readOnly);
      QCOMPARE(f.MemoHelp.selStart, 4);  // "一\n二三"
      QCOMPARE(f.MemoHelp.caretLine, 1);
      QCOMPARE(f.MemoHelp.focusRequests, focusBefore + 1);
      QVERIFY(f.IsSaved());
      f.Close();
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(s.host.modals, 1);
  }

  // Neither file, or a file that cannot be read: a message, and the editor does not open.
  void doesNotOpen_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file at all") << u"none"_s << u"ファイルがありません。"_s;
    QTest::newRow("template unreadable") << u"template"_s << u"ファイルを読み込めませんでした。"_s;
    QTest::newRow("player's file unreadable") << u"user"_s << u"ファイルを読み込めませんでした。"_s;
  }
  void doesNotOpen() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Form2Scene s;
    const QString templ = s.folders.dataFile(u"tuikamondai.txt"_s);
    QFile::remove(templ);
    if (fault == u"template"_s) QVERIFY(QDir().mkpath(templ));
    if (fault == u"user"_s) {
      s.writeTemplate(kTemplate);
      QVERIFY(QDir().mkpath(s.userFile()));
    }
    s.form->ShowTuikaMondai();
    QCOMPARE(s.host.messages, QStringList{message});
    QCOMPARE(s.host.modals, 0);
    QVERIFY(!s.form->IsLoadingTuikaMondai);
  }

  // The memo's lines, each ended by CR LF, in the code page; the look-alike wave dash is saved
  // as the form the code page holds.
  void okWritesTheCodePageByteForByte() {
    Form2Scene s;
    s.writeTemplate({});
    s.host.onModal = [&](TForm2& f) {
      f.MemoHelpChange({u"温故知新"_s, u"abc"_s, QString(), u"〜"_s});
      f.BtnTuikaOKClick();
      QVERIFY(!f.Showing);
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(readBytes(s.userFile()),
             QByteArray("\x89\xB7\x8C\xCC\x92\x6D\x90\x56\r\nabc\r\n\r\n\x81\x60\r\n"));
    QVERIFY(s.form->MemoHelp.lines.isEmpty());
    QVERIFY(s.form->IsSaved());
    QVERIFY(s.host.messages.isEmpty());
    QVERIFY(s.host.questions.isEmpty());
  }

  void okMakesTheFolderAgainWhenItWasRemoved() {
    Form2Scene s;
    s.writeTemplate(kTemplate);
    QVERIFY(QDir(s.folders.dataFolda).removeRecursively());
    s.host.onModal = [](TForm2& f) { f.BtnTuikaOKClick(); };
    s.form->ShowTuikaMondai();
    QCOMPARE(readBytes(s.userFile()), cp932Lines(kTemplate));
  }

  void cancelWritesNothing_data() {
    QTest::addColumn<bool>("playerFileExists");
    QTest::newRow("template shown") << false;
    QTest::newRow("player's file shown") << true;
  }
  void cancelWritesNothing() {
    QFETCH(bool, playerFileExists);
    Form2Scene s;
    s.writeTemplate(kTemplate);
    if (playerFileExists) s.writeUserFile({u"自分の"_s});
    const QByteArray before = readBytes(s.userFile());
    s.host.onModal = [](TForm2& f) {
      type(f, u"書きかけ"_s);
      f.BtnTuikaCancelClick();
      QVERIFY(!f.Showing);
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(QFile::exists(s.userFile()), playerFileExists);
    QCOMPARE(readBytes(s.userFile()), before);
    QVERIFY(s.form->MemoHelp.lines.isEmpty());
    QVERIFY(s.form->IsSaved());
    QVERIFY(s.host.questions.isEmpty());
  }

  // Closing with the close box: asked only after an edit; Yes saves, No keeps the text unsaved
  // in the memo.
  void closeQuestion_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("memoKept");
    QTest::newRow("no edit") << false << true << false << false << true;
    QTest::newRow("edit, Yes") << true << true << true << true << false;
    QTest::newRow("edit, No") << true << false << true << false << true;
  }
  void closeQuestion() {
    QFETCH(bool, edit);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    QFETCH(bool, memoKept);
    Form2Scene s;
    s.writeTemplate(kTemplate);
    s.host.confirmAnswers << yes;
    QStringList lines;
    s.host.onModal = [&](TForm2& f) {
      if (edit) type(f, u"一期一会"_s);
      QCOMPARE(f.IsSaved(), !edit);
      lines = f.MemoHelp.lines;
      f.Close();
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(s.host.questions,
             asked ? QStringList{u"追加した問題を保存しますか?"_s} : QStringList());
    QCOMPARE(QFile::exists(s.userFile()), written);
    if (written) QCOMPARE(readBytes(s.userFile()), cp932Lines(lines));
    QCOMPARE(s.form->MemoHelp.lines, memoKept ? lines : QStringList());
    QVERIFY(s.form->IsSaved());
    QVERIFY(!s.form->Showing);
  }

  // The editor is still the role on screen when it is opened again, so putting the file's text
  // in fires the change; that is not the player's edit.
  void reloadingIsNotAnEdit() {
    Form2Scene s;
    s.writeTemplate(kTemplate);
    s.host.confirmAnswers << false;
    s.host.onModal = [](TForm2& f) {
      type(f, u"捨てる"_s);
      f.Close();
    };
    s.form->ShowTuikaMondai();
    QVERIFY(s.form->BtnTuikaOK.visible);

    s.host.onModal = [](TForm2& f) {
      QVERIFY(f.IsSaved());
      f.Close();
    };
    s.form->ShowTuikaMondai();
    QCOMPARE(s.host.questions.size(), 1);
    QCOMPARE(s.form->MemoHelp.lines, kTemplate);
  }

  // The per-user folder's parent is a regular file: nothing can be written there, whoever runs
  // the test.
  void failedSaveKeepsTheTextAndTheWindow() {
    GameFolders folders;
    FakeHost host;
    folders.attach(host);
    folders.writeData(u"tuikamondai.txt"_s, cp932Lines(kTemplate));
    const QString blocker = folders.root.path() + u"/blocker"_s;
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TForm2 form(host, folders.program + u'/', blocker + u"/KuminarabeData"_s);

    host.confirmAnswers << true << false;
    QStringList afterOk;
    bool openAfterOk = false, openAfterYes = false;
    host.onModal = [&](TForm2& f) {
      type(f, u"一期一会"_s);
      f.BtnTuikaOKClick();
      openAfterOk = f.Showing;
      afterOk = f.MemoHelp.lines;
      f.Close();  // Yes: the save fails again
      openAfterYes = f.Showing;
      f.Close();  // No
    };
    form.ShowTuikaMondai();
    QVERIFY(openAfterOk);
    QCOMPARE(afterOk, kTemplate + QStringList{u"一期一会"_s});
    QVERIFY(openAfterYes);
    QCOMPARE(host.messages, QStringList(2, u"保存できませんでした。"_s));
    QCOMPARE(host.questions.size(), 2);
    QCOMPARE(form.MemoHelp.lines, afterOk);
    QVERIFY(!form.Showing);
  }

  // Nothing is written, the message names the first such character, the editor stays open.
  void unencodableCharacterIsRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("codePoint");
    QTest::newRow("astral kanji") << u"𠮷野家族"_s << u"𠮷"_s << u"U+20BB7"_s;
    QTest::newRow("emoji after kanji") << u"笑顔😀😢"_s << u"😀"_s << u"U+1F600"_s;
    QTest::newRow("euro sign") << u"一€二"_s << u"€"_s << u"U+20AC"_s;
  }
  void unencodableCharacterIsRefused() {
    QFETCH(QString, line);
    QFETCH(QString, named);
    QFETCH(QString, codePoint);
    Form2Scene s;
    s.writeUserFile(kTemplate);
    const QByteArray before = readBytes(s.userFile());
    bool stillOpen = false;
    s.host.onModal = [&](TForm2& f) {
      type(f, line);
      f.BtnTuikaOKClick();
      stillOpen = f.Showing;
      QVERIFY(!f.IsSaved());
      QCOMPARE(f.MemoHelp.lines.last(), line);
      f.BtnTuikaCancelClick();
    };
    s.form->ShowTuikaMondai();
    QVERIFY(stillOpen);
    QCOMPARE(readBytes(s.userFile()), before);
    QCOMPARE(s.host.messages.size(), 1);
    const QString& message = s.host.messages.first();
    QVERIFY2(message.contains(u"「"_s + named + u"」"_s), qPrintable(message));
    QVERIFY2(message.contains(codePoint), qPrintable(message));
  }
};

QTEST_GUILESS_MAIN(TestForm2Editor)
#include "test_form2_editor.moc"
