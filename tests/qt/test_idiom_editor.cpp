// The editor of the player's own idioms on screen: OK says what the game would not take before
// it saves, a character the file cannot hold is shown where it stands, and the editor opens on
// its heading.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "dialog_scene.h"
#include "qt/numbered_text_edit.h"
#include "support/fixtures.h"
#include "text/text_file.h"

using namespace Qt::StringLiterals;

namespace {

// The sixteen lines the file starts with; the groups begin on line 17.
QStringList header() {
  QStringList lines;
  for (int i = 1; i <= 16; ++i) lines << u"説明%1"_s.arg(i);
  return lines;
}

// Opens the editor, puts `lines` in it as a paste would, and runs `then` with it open.
void editThen(DialogScene& s, const QStringList& lines, std::function<void(Form2Dialog&)> then) {
  s.showForReal([&s, lines, then](Form2Dialog& d) {
    auto* memo = d.findChild<QPlainTextEdit*>();
    memo->setPlainText(lines.join(u'\n'));
    QCOMPARE(s.form->MemoHelp.lines, lines);
    then(d);
  });
  s.form->ShowTuikaMondai();
}

const QString kAsk = u"\n\nこのまま保存しますか?\n［いいえ］を押すと編集に戻ります。"_s;
const QString kStepHeading = u"\n\n組がずれているようです（1組は熟語・意味・読みの3行です）："_s;
const QString kDroppedHeading = u"\n\n出題されない組："_s;

}  // namespace

class TestIdiomEditor : public QObject {
  Q_OBJECT

 private slots:
  // Each list as the player left it, and what OK says of it before anything is written. The
  // built-in list is the shipped one, which holds 一石二鳥.
  void okTellsWhatWillNotBeAsked_data() {
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QString>("summary");
    QTest::newRow("a meaning line deleted")
        << QStringList{u"鳥獣戯画"_s, u"ちょうじゅうぎが"_s, u"九折羊腸"_s,
                       u"山道が曲がりくねること"_s, u"きゅうせつようちょう"_s}
        << u"このまま保存すると、出題される追加問題は1問です。"_s + kStepHeading +
               u"\n　19行目「鳥獣戯画」：読みの行に漢字があります"_s + kDroppedHeading +
               u"\n　20行目「九折羊腸」：最後の組が3行そろっていません"_s + kAsk;
    QTest::newRow("three characters, Latin letters, a built-in one")
        << QStringList{u"画竜点"_s,   u"仕上げ"_s,     u"がりょうてん"_s,
                       u"ABCD"_s,     u"英字"_s,       u"えいじ"_s,
                       u"一石二鳥"_s, u"二つの得"_s,   u"いっせきにちょう"_s,
                       u"雪月風花"_s, u"四季の眺め"_s, u"せつげつふうか"_s}
        << u"このまま保存すると、出題される追加問題は1問です。"_s + kDroppedHeading +
               u"\n　17行目「画竜点」：4文字ではありません"
               u"\n　20行目「ABCD」：漢字だけではありません"
               u"\n　23行目「一石二鳥」：もとからある問題と同じです"_s +
               kAsk;
    QTest::newRow("the same idiom twice")
        << QStringList{u"花鳥諷詠"_s, u"自然を詠む"_s, u"かちょうふうえい"_s,
                       u"花鳥諷詠"_s, u"美しい景色"_s, u"かちょうふうえい"_s}
        << u"このまま保存すると、出題される追加問題は1問です。"_s + kDroppedHeading +
               u"\n　20行目「花鳥諷詠」：前にある組と同じ熟語です"_s + kAsk;
    QTest::newRow("a meaning that reads like an idiom")
        << QStringList{u"雪月風花"_s, u"花鳥諷詠"_s, u"せつげつふうか"_s}
        << u"このまま保存すると、出題される追加問題は1問です。"_s + kStepHeading +
               u"\n　18行目「雪月風花」：意味の行が熟語のようです"_s + kAsk;
    QTest::newRow("blanks before and after idioms")
        << QStringList{u" 雪月風花"_s,  u"四季の眺め"_s, u"せつげつふうか"_s,
                       u"花鳥諷詠　"_s, u"自然を詠む"_s, u"かちょうふうえい"_s}
        << u"このまま保存すると、出題される追加問題は0問です。"_s + kDroppedHeading +
               u"\n　17行目「雪月風花」：前後に空白があります"
               u"\n　20行目「花鳥諷詠」：前後に空白があります"_s +
               kAsk;
    QStringList slipped;  // the first meaning lost: every group after it is out of step
    slipped << u"甲乙丙丁"_s << u"こうおつへいてい"_s;
    for (const QString& idiom :
         {u"千客万来"_s, u"千差万別"_s, u"千載一遇"_s, u"天下一品"_s, u"電光石火"_s, u"東奔西走"_s,
          u"独立独歩"_s, u"日進月歩"_s, u"八方美人"_s, u"半信半疑"_s})
      slipped << idiom << u"いみ"_s << u"よみ"_s;
    QTest::newRow("a file that slipped early lists the first notes")
        << slipped
        << u"このまま保存すると、出題される追加問題は1問です。"_s + kStepHeading +
               u"\n　19行目「甲乙丙丁」：読みの行に漢字があります"
               u"\n　22行目「千差万別」：読みの行に漢字があります"
               u"\n　25行目「千載一遇」：読みの行に漢字があります"
               u"\n　28行目「天下一品」：読みの行に漢字があります"
               u"\n　31行目「電光石火」：読みの行に漢字があります"
               u"\n　34行目「東奔西走」：読みの行に漢字があります"
               u"\n　37行目「独立独歩」：読みの行に漢字があります"
               u"\n　40行目「日進月歩」：読みの行に漢字があります"
               u"\n　ほか2件"_s +
               kDroppedHeading +
               u"\n　20行目「千客万来」：熟語が1行ずれています"
               u"\n　23行目「千差万別」：熟語が1行ずれています"
               u"\n　26行目「千載一遇」：熟語が1行ずれています"
               u"\n　29行目「天下一品」：熟語が1行ずれています"
               u"\n　32行目「電光石火」：熟語が1行ずれています"
               u"\n　35行目「東奔西走」：熟語が1行ずれています"
               u"\n　38行目「独立独歩」：熟語が1行ずれています"
               u"\n　41行目「日進月歩」：熟語が1行ずれています"
               u"\n　ほか2件"_s +
               kAsk;
  }
  void okTellsWhatWillNotBeAsked() {
    QFETCH(QStringList, body);
    QFETCH(QString, summary);
    DialogScene s;
    s.folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    const QStringList lines = header() + body;
    const QString file = s.folders.userFile(u"NewTuikamondai.txt"_s);
    s.host.confirmAnswers << false << true;  // back to the text first, then save anyway
    editThen(s, lines, [&](Form2Dialog& d) {
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QCOMPARE(s.host.questions.value(0), summary);
      QVERIFY(d.isVisible());
      QVERIFY(!QFile::exists(file));
      QCOMPARE(s.form->MemoHelp.lines, lines);

      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QCOMPARE(s.host.questions.size(), 2);
      QVERIFY(!d.isVisible());
    });
    QVERIFY(QFile::exists(file));
  }

  // Lists the game takes whole are saved without a word; blank lines at the end are no group.
  void wholeListsSaveAtOnce_data() {
    QTest::addColumn<QStringList>("body");
    QTest::newRow("no groups") << QStringList{};
    QTest::newRow("two groups and blank lines") << QStringList{u"雪月風花"_s,
                                                               u"四季の眺め"_s,
                                                               u"せつげつふうか"_s,
                                                               u"時々刻々"_s,
                                                               u"次第に"_s,
                                                               u"じじこっこく"_s,
                                                               u""_s,
                                                               u""_s};
    QTest::newRow("an empty group between")
        << QStringList{u"雪月風花"_s, u"四季の眺め"_s, u"せつげつふうか"_s,  u""_s, u""_s, u""_s,
                       u"花鳥諷詠"_s, u"自然を詠む"_s, u"かちょうふうえい"_s};
  }
  void wholeListsSaveAtOnce() {
    QFETCH(QStringList, body);
    DialogScene s;
    s.folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    editThen(s, header() + body, [&](Form2Dialog& d) {
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QVERIFY(!d.isVisible());
    });
    QCOMPARE(s.host.questions, QStringList{});
    QVERIFY(QFile::exists(s.folders.userFile(u"NewTuikamondai.txt"_s)));
  }

  // The shipped template's two examples spell built-in idioms; left as they are, they are the
  // template's and nothing is said of them. Changed, or typed by the player, they are warned of.
  void theTemplatesExamplesAreNotWarnedOf_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("summary");
    const std::optional<AnsiLines> shipped =
        readAnsiLines(QStringLiteral(KUMINARABE_DATA_DIR "/tuikamondai.txt"));
    QVERIFY(shipped && shipped->lines.size() == 22);
    const QStringList& template_ = shipped->lines;
    QCOMPARE(template_[16], u"温故知新"_s);
    QTest::newRow("untouched") << template_ << QString();
    QTest::newRow("an idiom of the player's below them")
        << template_ + QStringList{u"雪月風花"_s, u"四季の眺め"_s, u"せつげつふうか"_s}
        << QString();
    QStringList changed = template_;
    changed[17] = u"古きをたずねる"_s;
    QTest::newRow("an example's meaning changed")
        << changed
        << u"このまま保存すると、出題される追加問題は0問です。"_s + kDroppedHeading +
               u"\n　17行目「温故知新」：もとからある問題と同じです"_s + kAsk;
    QTest::newRow("a built-in idiom the player typed")
        << template_ + QStringList{u"一石二鳥"_s, u"二つの得"_s, u"いっせきにちょう"_s}
        << u"このまま保存すると、出題される追加問題は0問です。"_s + kDroppedHeading +
               u"\n　23行目「一石二鳥」：もとからある問題と同じです"_s + kAsk;
  }
  void theTemplatesExamplesAreNotWarnedOf() {
    QFETCH(QStringList, lines);
    QFETCH(QString, summary);
    DialogScene s;
    s.host.confirmAnswers << true;
    editThen(s, lines, [&](Form2Dialog& d) {
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QVERIFY(!d.isVisible());
    });
    QCOMPARE(s.host.questions.value(0), summary);
    QVERIFY(QFile::exists(s.folders.userFile(u"NewTuikamondai.txt"_s)));
  }

  // A long list with one line lost near its end: the summary names the idiom that will not be
  // asked, and いいえ puts the caret in the text on the first line named, with its number in the
  // margin beside it.
  void noLeadsBackToTheFirstLineNamed() {
    DialogScene s;
    s.folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    QStringList lines = header();
    auto idiom = [](int k) {  // four kanji no built-in idiom holds
      QString text;
      for (int c = 0; c < 4; ++c) text += QChar(0x5000 + 4 * k + c);
      return text;
    };
    for (int k = 1; k <= 500; ++k)
      lines << idiom(k) << u"自分で作った%1番目の熟語の意味"_s.arg(k) << u"よみ"_s;
    lines.removeAt(1505);  // the meaning of the 497th, on line 1506
    s.host.confirmAnswers << false;
    editThen(s, lines, [&](Form2Dialog& d) {
      auto* memo = d.findChild<view::NumberedTextEdit*>();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      memo->verticalScrollBar()->setValue(0);
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      const QString summary = s.host.questions.value(0);
      QVERIFY2(summary.contains(u"\n　1507行目「%1」：読みの行に漢字があります"_s.arg(idiom(497))),
               qPrintable(summary));
      QVERIFY2(summary.contains(u"\n　1508行目「%1」：熟語が1行ずれています"_s.arg(idiom(498))),
               qPrintable(summary));
      QVERIFY(d.isVisible());
      QVERIFY(memo->hasFocus());
      QCOMPARE(memo->textCursor().blockNumber(), 1506);
      QCOMPARE(memo->textCursor().positionInBlock(), 0);
      const QRect caret = memo->cursorRect();
      QVERIFY(memo->viewport()->rect().contains(caret));
      int numberAtCaret = 0;
      for (const auto& [number, top] : memo->numbersInView())
        if (top <= caret.center().y()) numberAtCaret = number;
      QCOMPARE(numberAtCaret, 1507);
      // Typed now, a key goes into the text at that line.
      QTest::keyClicks(memo, u"x"_s);
      QCOMPARE(s.form->MemoHelp.lines.value(1506), u"x"_s + idiom(498));
    });
  }

  // A long file opens with its heading in view; the caret waits at the end for a new idiom.
  void opensOnItsHeading() {
    DialogScene s;
    QByteArray file;
    for (int i = 0; i < 120; ++i) file += "line " + QByteArray::number(i) + "\r\n";
    s.folders.writeData(u"tuikamondai.txt"_s, file);
    s.showForReal([&](Form2Dialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>();
      QVERIFY(memo->verticalScrollBar()->maximum() > 0);
      QCOMPARE(memo->verticalScrollBar()->value(), 0);
      QCOMPARE(memo->cursorForPosition(QPoint(2, 2)).blockNumber(), 0);
      QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);
      d.close();
    });
    s.form->ShowTuikaMondai();
  }

  // After the message the character is selected and in view, wherever in the file it stands.
  void anUnsavableCharacterIsShown() {
    DialogScene s;
    s.folders.writeData(u"tuikamondai.txt"_s, "header\r\n");
    QStringList lines = header();
    for (int i = 0; i < 40; ++i) lines << u"春夏秋冬"_s << u"四季"_s << u"しゅんかしゅうとう"_s;
    lines[80] = u"四季の𠮷日"_s;  // a meaning line far below the first screen
    editThen(s, lines, [&](Form2Dialog& d) {
      auto* memo = d.findChild<QPlainTextEdit*>();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      memo->verticalScrollBar()->setValue(0);
      s.host.confirmAnswers << true;  // a built-in idiom forty times: said first, saved anyway
      QTest::mouseClick(buttonReading(d, u"OK"_s), Qt::LeftButton);
      QCOMPARE(s.host.messages.size(), 1);
      QVERIFY(s.host.messages[0].contains(u"𠮷"_s));
      QVERIFY(d.isVisible());
      QCOMPARE(memo->textCursor().selectedText(), u"𠮷"_s);
      QCOMPARE(memo->textCursor().blockNumber(), 80);
      QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
      QVERIFY(memo->hasFocus());
    });
  }
};

QTEST_MAIN(TestIdiomEditor)
#include "test_idiom_editor.moc"
