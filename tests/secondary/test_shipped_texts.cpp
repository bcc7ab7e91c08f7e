// The help text and the template as the build writes them into the Data folder.
#include <QFile>
#include <QTest>

#include "form2_fixture.h"
#include "pool/idiom_list.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"

using namespace Qt::StringLiterals;

namespace {

// The folder macro comes from the build and must expand to a string literal, as QStringLiteral
// needs one.
QString builtData(const QString& name) {
  return QStringLiteral(KUMINARABE_DATA_DIR) + QLatin1Char('/') + name;
}

// Every line break is CR LF.
bool onlyCrLf(const QByteArray& bytes) {
  // Checks both directions, so neither half of a break may stand alone. In "a\n" the LF has no CR
  // before it and fails; in "a\r" the CR is the last byte and fails on the bounds test, before
  // bytes[i + 1] is read.
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  // The last line must be closed as well, so an empty file does not pass.
  return bytes.endsWith("\r\n");
}

}  // namespace

class TestShippedTexts : public QObject {
  Q_OBJECT

 private:
  // Returns an empty list for a missing file, undecodable bytes or wrong line breaks. The tests
  // that index into the lines check the size first and so fail cleanly;
  // filesAreCodePageTextWithCrLf() tells which of the causes it was.
  QStringList linesOf(const QString& name) {
    const QByteArray bytes = readBytes(builtData(name));
    if (bytes.isEmpty()) {
      qWarning("%s is missing: build the kuminarabe_texts target", qPrintable(builtData(name)));
      return {};
    }
    const AnsiDecoded decoded = decodeAnsi(bytes);
    if (!decoded.clean || !onlyCrLf(bytes)) return {};
    return splitLines(decoded.text);
  }

 private slots:
  void filesAreCodePageTextWithCrLf_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << u"help.txt"_s;
    QTest::newRow("template") << u"tuikamondai.txt"_s;
  }
  void filesAreCodePageTextWithCrLf() {
    QFETCH(QString, name);
    const QByteArray bytes = readBytes(builtData(name));
    QVERIFY2(!bytes.isEmpty(), qPrintable(builtData(name)));
    QVERIFY(decodeAnsi(bytes).clean);
    QVERIFY(onlyCrLf(bytes));
    // These files are code page text, so a UTF-8 byte order mark would mean they were written in
    // the wrong encoding.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
  }

  // Double-clicking the second-to-last line opens the page, so that line must say so.
  void helpEndsWithTheLinkLine() {
    const QStringList lines = linesOf(u"help.txt"_s);
    // Also keeps the index size() - 2 below in range.
    QVERIFY(lines.size() > 20);
    QVERIFY2(lines[lines.size() - 2].contains(u"作者のページ"_s),
             qPrintable(lines[lines.size() - 2]));
    QVERIFY(lines[lines.size() - 2].contains(u"ダブルクリック"_s));
    // A blank line added at the end of the help would push the link line out of second-to-last
    // place.
    QVERIFY(!lines.last().isEmpty());
  }

  // Every key and button the game answers to is explained.
  void helpNamesTheKeysAndButtons() {
    // Joined with line feeds, so a term has to stand whole within one line; one broken across two
    // lines is not found.
    const QString text = linesOf(u"help.txt"_s).join(u'\n');
    for (const QString& word :
         {u"矢印キー"_s,      u"Enter"_s,        u"スペース"_s,    u"H：ヒント"_s,
          u"R：やり直し"_s,   u"A：正解例"_s,    u"N：出題"_s,     u"S：成績を見る"_s,
          u"E：問題の追加"_s, u"F1：操作方法"_s, u"Ctrl+プラス"_s, u"Ctrl+マイナス"_s,
          u"Ctrl+0"_s,        u"F11"_s,          u"Esc"_s,         u"本番"_s,
          u"練習"_s,          u"10手"_s,         u"効果音"_s,      u"最短記録"_s})
      QVERIFY2(text.contains(word), qPrintable(word));
  }

  // Sixteen header lines, then whole groups whose idioms are all kept by the game's reader.
  void templateHasTheHeaderAndValidExamples() {
    const QStringList lines = linesOf(u"tuikamondai.txt"_s);
    QVERIFY(lines.size() > kTuikaHeaderLines);
    const qsizetype body = lines.size() - kTuikaHeaderLines;
    // An example takes three lines. With 16 header lines and 6 more, the reader must return 2
    // idioms; if it rejected one, the count would fall below body / 3 and the next check would
    // fail.
    QCOMPARE(body % 3, 0);
    const IdiomList examples = parseTuikaMondai(lines);
    QCOMPARE(examples.size(), int(body / 3));
    QVERIFY(examples.size() >= 1);
    for (int i = 0; i < examples.size(); ++i) {
      QVERIFY(!examples.imi[i].isEmpty());
      // Readings must stay within the hiragana block, U+3041 to U+309F; a kanji or katakana
      // character fails and the reading is printed.
      for (const QChar c : examples.yomi[i])
        QVERIFY2(c.unicode() >= 0x3041 && c.unicode() <= 0x309F, qPrintable(examples.yomi[i]));
    }
    // A header line holding nothing but spaces counts as blank too.
    for (qsizetype i = 0; i < kTuikaHeaderLines; ++i) QVERIFY(!lines[i].trimmed().isEmpty());
  }

  // The editor opens the shipped template as it is.
  void editorShowsTheShippedTemplate() {
    Form2Scene s;  // copies the built Data files
    QStringList shown;
    s.host.onModal = [&](TForm2& f) {
      shown = f.MemoHelp.lines;
      f.Close();
    };
    s.form->ShowTuikaMondai();
    // The form reads the scene's copy while linesOf() reads the built file, so this also shows
    // that the copy is complete.
    QCOMPARE(shown, linesOf(u"tuikamondai.txt"_s));
    QVERIFY(s.host.messages.isEmpty());
  }

  void aboutPageIsShipped() {
    // Read from the source tree, unlike the two texts above. The page is decoded as UTF-8, so it
    // must declare that charset itself.
    QFile page(QStringLiteral(KUMINARABE_SOURCE_DIR) + u"/Data/about.html"_s);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(u"charset=\"utf-8\""_s));
    QVERIFY(html.contains(u"くみならべ"_s));
  }
};

QTEST_GUILESS_MAIN(TestShippedTexts)
#include "test_shipped_texts.moc"
