/*
 * Checks splitLines and joinWithCrLf against tables of input and expected output. Qt Test runs
 * each test slot once per row of the slot with the same name plus _data, and QFETCH picks the
 * columns by name. The rows fix one rule: a break ends a line instead of separating two, so a
 * final break adds no empty line.
 */
#include <QTest>

#include "text/line_split.h"

using namespace Qt::StringLiterals;

class TestLineSplit : public QObject {
  Q_OBJECT

 private slots:
  void splitsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << u""_s << QStringList{};
    QTest::newRow("one line, no break") << u"一石二鳥"_s << QStringList{u"一石二鳥"_s};
    QTest::newRow("CR LF") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone CR") << u"a\rb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone LF") << u"a\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("mixed") << u"a\r\nb\rc\nd"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("trailing break") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("only a break") << u"\r\n"_s << QStringList{u""_s};
    QTest::newRow("empty line inside") << u"a\r\n\r\nb"_s << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("empty line at end") << u"a\n\n"_s << QStringList{u"a"_s, u""_s};
    // CR LF is one break only in that order: here LF ends "a", CR ends an empty line, and "b"
    // remains.
    QTest::newRow("LF then CR is two breaks") << u"a\n\rb"_s << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("blanks kept") << u" a \t\n\u3000b"_s << QStringList{u" a \t"_s, u"\u3000b"_s};
  }
  void splitsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
  }

  void joinsWithCrLf_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList{} << u""_s;
    QTest::newRow("one empty line") << QStringList{u""_s} << u"\r\n"_s;
    QTest::newRow("three") << QStringList{u"a"_s, u""_s, u"あ"_s} << u"a\r\n\r\nあ\r\n"_s;
  }
  void joinsWithCrLf() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QCOMPARE(joinWithCrLf(lines), text);
    // Splitting undoes the join because each line gets its own CR LF: one empty line gives "\r\n",
    // which splits back to one empty line, while no lines give empty text.
    QCOMPARE(splitLines(text), lines);
  }
};

QTEST_GUILESS_MAIN(TestLineSplit)
#include "test_line_split.moc"
