// The secondary window's design, its three roles, and reading the help text.
#include <QDir>
#include <QFile>
#include <QTest>

#include "form2_fixture.h"
#include "secondary/form2_texts.h"
#include "support/fetch.h"

using namespace Qt::StringLiterals;

namespace {

enum class Role { Help, Results, Editor };

// Each call returns after the window has closed, so roles can be opened one after another on the
// same form. The results role gets a default TSeiseki because its cell contents do not matter
// here.
void open(TForm2& form, Role role) {
  switch (role) {
    case Role::Help:
      form.ShowHelp();
      break;
    case Role::Results:
      form.ShowSeiseki(TSeiseki{});
      break;
    case Role::Editor:
      form.ShowTuikaMondai();
      break;
  }
}

// What the window looks like while it is open.
struct Seen {
  QString caption;
  bool memo = false, grid = false, ok = false, cancel = false, readOnly = false;
  // Compares all six members, so a field added to Seen joins the check in roles() by itself.
  bool operator==(const Seen&) const = default;
};

}  // namespace

// The macro has to stand outside any namespace, which is why it follows the anonymous one.
// QList<Role> is a column type in roles_data().
Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(QList<Role>)

class TestForm2Roles : public QObject {
  Q_OBJECT

 private slots:
  // Looks at the form before any role has been opened, so these are the design values and not
  // something a role has set.
  void designedWindow() {
    Form2Scene s;
    const TForm2& f = *s.form;
    QCOMPARE(f.Form.caption, u"Form2"_s);
    QCOMPARE(f.Form.clientWidth, 504.0);
    QCOMPARE(f.Form.clientHeight, 480.0);
    QVERIFY(f.MemoHelp.wordWrap);
    QCOMPARE(f.MemoHelp.font.size, 14.0);
    // One heading row and four grades, which is also the size of the tables the results tests
    // expect.
    QCOMPARE(f.StringGrid1.rowCount, 5);
    QCOMPARE(f.StringGrid1.rowHeight, 40.0);
    QCOMPARE(f.StringGrid1.columnWidths, (QVector<double>{81, 192, 104, 96}));
    QVERIFY(f.StringGrid1.readOnly);
    QCOMPARE(f.BtnTuikaOK.caption, u"OK"_s);
    QCOMPARE(f.BtnTuikaCancel.caption, u"キャンセル"_s);
    QCOMPARE(f.BtnTuikaOK.font.size, 18.0);
    QCOMPARE(f.BtnTuikaCancel.font.size, 18.0);
    // A new window has nothing to save and is not up; the roles start from this state.
    QVERIFY(f.IsSaved());
    QVERIFY(!f.Showing);
  }

  void placesAndSizes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRectF>("bounds");
    // Memo and grid share the same top left corner and overlap, so a role must show one and hide
    // the other; roles_data() holds them to that.
    QTest::newRow("memo") << u"MemoHelp"_s << QRectF(0, 0, 504, 377);
    QTest::newRow("grid") << u"StringGrid1"_s << QRectF(0, 0, 504, 241);
    QTest::newRow("ok") << u"BtnTuikaOK"_s << QRectF(32, 411, 137, 41);
    QTest::newRow("cancel") << u"BtnTuikaCancel"_s << QRectF(296, 411, 128, 41);
  }
  void placesAndSizes() {
    QFETCH(QString, control);
    QFETCH(QRectF, bounds);
    Form2Scene s;
    const auto all = s.form->AllControls();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ui::Control* c) { return c->name == control; });
    // Stops the test here when no control has that name, before the iterator is dereferenced.
    QVERIFY(it != all.end());
    QCOMPARE(QRectF((*it)->x, (*it)->y, (*it)->width, (*it)->height), bounds);
  }

  // The roles opened one after another; what the last one shows while it is open. The results
  // role leaves the memo's read-only state as the role before it left it.
  void roles_data() {
    QTest::addColumn<QList<Role>>("opened");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("readOnly");
    const QString help = u"操作方法-くみならべ"_s;
    const QString results = u"成績-くみならべ"_s;
    const QString editor = u"問題の追加-くみならべ"_s;
    // The buttons column stands for both OK and Cancel, which appear together in the editor and
    // are hidden in the other two roles.
    QTest::newRow("help") << QList{Role::Help} << help << true << false << false << true;
    QTest::newRow("results after help")
        << QList{Role::Help, Role::Results} << results << false << true << false << true;
    QTest::newRow("results after editor")
        << QList{Role::Editor, Role::Results} << results << false << true << false << false;
    QTest::newRow("editor") << QList{Role::Editor} << editor << true << false << true << false;
    // Help makes the memo read-only, so the editor has to lift that again; the last row checks the
    // way back.
    QTest::newRow("editor after help")
        << QList{Role::Help, Role::Editor} << editor << true << false << true << false;
    QTest::newRow("help after editor")
        << QList{Role::Editor, Role::Help} << help << true << false << false << true;
  }
  void roles() {
    QFETCH(QList<Role>, opened);
    Form2Scene s;
    // Both files are written for every row, since a missing one would raise a message and break
    // the check on messages at the end.
    s.writeHelp({u"ヘルプ"_s, u"作者のページ"_s, u"終わり"_s});
    s.writeTemplate({u"見本"_s});
    Seen seen;
    // Each opening overwrites seen, so after the loop it holds the last role. For Editor then
    // Results it holds the results view, with readOnly still false from the editor.
    s.host.onModal = [&](TForm2& f) {
      QVERIFY(f.Showing);
      seen = {f.Form.caption,       f.MemoHelp.visible,       f.StringGrid1.visible,
              f.BtnTuikaOK.visible, f.BtnTuikaCancel.visible, f.MemoHelp.readOnly};
      f.Close();
    };
    for (const Role role : opened) open(*s.form, role);
    const Seen expected{FETCHED(QString, caption), FETCHED(bool, memo),    FETCHED(bool, grid),
                        FETCHED(bool, buttons),    FETCHED(bool, buttons), FETCHED(bool, readOnly)};
    // Compared on its own first because QCOMPARE prints both captions on a mismatch, while the
    // comparison of the whole struct can only report that it failed.
    QCOMPARE(seen.caption, expected.caption);
    QVERIFY(seen == expected);
    // One modal window per role: no role may open twice or fail to open.
    QCOMPARE(s.host.modals, int(opened.size()));
    QVERIFY(!s.form->Showing);
    QVERIFY(s.host.messages.isEmpty());
  }

  void helpShowsTheFileLineByLine() {
    Form2Scene s;
    // The empty second entry checks that a blank line of the file keeps its place in the memo.
    const QStringList lines{u"くみならべ　操作方法"_s, QString(), u"■ ゲームの目的"_s,
                            u"作者のページ（ダブルクリックで開きます）"_s, u"おわり"_s};
    s.writeHelp(lines);
    s.form->ShowHelp();
    QCOMPARE(s.form->MemoHelp.lines, lines);
    QVERIFY(s.host.messages.isEmpty());
  }

  // The window opens in every case; a missing file leaves the previous text in the memo.
  void helpFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << u"missing"_s << u"ファイルがありません。"_s;
    QTest::newRow("unreadable") << u"folder"_s << u"ファイルを読み込めませんでした。"_s;
  }
  void helpFailures() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Form2Scene s;
    const QStringList first{u"一行目"_s, u"二行目"_s};
    // The first opening loads good text, so that the second, failing one has something to leave in
    // place.
    s.writeHelp(first);
    s.form->ShowHelp();
    const QString path = s.folders.dataFile(u"help.txt"_s);
    QVERIFY(QFile::remove(path));
    // A folder with the file's name passes a check for existence but cannot be opened as a file,
    // which leads to the other message.
    if (fault == u"folder"_s) QVERIFY(QDir().mkpath(path));  // exists, but cannot be read

    s.form->ShowHelp();
    // Exactly one message over both openings: the first must have been silent and the second must
    // report its fault once.
    QCOMPARE(s.host.messages, QStringList{message});
    QCOMPARE(s.host.modals, 2);
    QCOMPARE(s.form->MemoHelp.lines, first);
    QCOMPARE(s.form->Form.caption, u"操作方法-くみならべ"_s);
    QVERIFY(s.form->MemoHelp.readOnly);
  }

  // Bytes that are not text of the code page still show what can be read.
  void helpWithUndecodableBytesShowsTheRest() {
    Form2Scene s;
    // The literal is split before the b because a hex escape takes in all hex digits that follow:
    // \xFFb would be read as one escape.
    s.folders.writeData(u"help.txt"_s, cp932Lines({u"説明"_s}) +
                                           "a\x82\r\n\x81\xFF"
                                           "b\r\n\x83");
    s.form->ShowHelp();
    const QStringList& lines = s.form->MemoHelp.lines;
    const QChar bad(QChar::ReplacementCharacter);
    // The lines are 説明, then a with a lone lead byte, then a bad pair before b, then a lone lead
    // byte. The lead byte 82 must not swallow the CR after it, or the second and third lines would
    // run together.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], u"説明"_s);
    QVERIFY(lines[1].startsWith(u'a') && lines[1].contains(bad));
    // Tests just the two ends, so it does not fix how many replacement characters the pair 81 FF
    // turns into.
    QVERIFY(lines[2].startsWith(bad) && lines[2].endsWith(u'b'));
    QCOMPARE(lines[3], QString(bad));  // a lead byte cut off at the end
    QVERIFY(s.host.messages.isEmpty());
    QCOMPARE(s.host.modals, 1);
  }

  // A change of the memo made while another role is up is never an edit.
  void helpLoadingIsNotAnEdit() {
    Form2Scene s;
    s.writeHelp({u"ヘルプ"_s});
    s.form->ShowHelp();
    // Calls the change handler directly, as an edit of the memo would, while help is the role last
    // opened.
    s.form->MemoHelpChange(s.form->MemoHelp.lines);
    QVERIFY(s.form->IsSaved());
  }
};

QTEST_GUILESS_MAIN(TestForm2Roles)
#include "test_form2_roles.moc"
