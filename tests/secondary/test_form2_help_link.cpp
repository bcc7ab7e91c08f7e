// Double-clicking the help text's second-to-last line opens the maker's web page.
#include <QTest>
#include <QUrl>

#include "form2_fixture.h"

using namespace Qt::StringLiterals;

// Each test acts inside onModal, the callback the fake host runs while the window is open, and
// afterwards checks which addresses the host was asked to open.
class TestForm2HelpLink : public QObject {
  Q_OBJECT

 private slots:
  void doubleClick_data() {
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<bool>("opens");
    QTest::newRow("second-to-last line") << false << 5 << 3 << true;
    QTest::newRow("last line") << false << 5 << 4 << false;
    QTest::newRow("line above") << false << 5 << 2 << false;
    QTest::newRow("first line") << false << 5 << 0 << false;
    QTest::newRow("two lines, first") << false << 2 << 0 << true;
    QTest::newRow("one line") << false << 1 << 0 << false;
    QTest::newRow("editor, second-to-last line") << true << 5 << 3 << false;
  }
  void doubleClick() {
    QFETCH(bool, editor);
    QFETCH(int, lines);
    QFETCH(int, caretLine);
    QFETCH(bool, opens);
    Form2Scene s;
    QStringList text;
    for (int i = 0; i < lines; ++i) text << u"行%1"_s.arg(i);
    s.writeHelp(text);
    // Help and editor get the same text, so the editor row differs from the first row only in the
    // window's role.
    s.writeTemplate(text);
    s.host.onModal = [&](TForm2& f) {
      f.MemoHelpDblClick(caretLine);
      QVERIFY(f.Showing);
      f.Close();
    };
    editor ? s.form->ShowTuikaMondai() : s.form->ShowHelp();
    QCOMPARE(s.host.openedUrls.size(), opens ? 1 : 0);
    QVERIFY(s.host.messages.isEmpty());
  }

  // Without a setting the page about the game in the Data folder opens, which works offline.
  void defaultPageIsTheOneInTheDataFolder() {
    Form2Scene s;
    s.writeHelp({u"作者のページ"_s, u"おわり"_s});
    s.host.onModal = [](TForm2& f) { f.MemoHelpDblClick(0); };
    s.form->ShowHelp();
    QCOMPARE(s.host.openedUrls.size(), 1);
    const QUrl url(s.host.openedUrls.first());
    QVERIFY(url.isLocalFile());
    // Compared as a local path, so the way the address encodes special characters does not matter.
    QCOMPARE(url.toLocalFile(), s.folders.dataFile(u"about.html"_s));
  }

  void settingNamesAnotherPage() {
    Form2Scene s;
    s.host.settings[u"makerUrl"_s] = u"https://example.org/kuminarabe/"_s;
    s.writeHelp({u"作者のページ"_s, u"おわり"_s});
    s.host.onModal = [](TForm2& f) { f.MemoHelpDblClick(0); };
    s.form->ShowHelp();
    // Comparing the whole list also shows that the default page is not opened as well.
    QCOMPARE(s.host.openedUrls, QStringList{u"https://example.org/kuminarabe/"_s});
  }

  void failureIsReportedAndTheHelpStaysOpen() {
    Form2Scene s;
    s.host.openUrlSucceeds = false;
    s.writeHelp({u"作者のページ"_s, u"おわり"_s});
    bool stillOpen = false;
    s.host.onModal = [&](TForm2& f) {
      f.MemoHelpDblClick(0);
      // Read inside the callback, because once ShowHelp returns the modal run is over and the
      // value would no longer tell whether the failed link closed the window.
      stillOpen = f.Showing;
    };
    s.form->ShowHelp();
    QCOMPARE(s.host.messages, QStringList{u"作者サイトへの接続に失敗しました。"_s});
    QVERIFY(stillOpen);
  }
};

QTEST_GUILESS_MAIN(TestForm2HelpLink)
#include "test_form2_help_link.moc"
