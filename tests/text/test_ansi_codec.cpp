/*
 * Checks the conversion between Unicode text and code page 932 bytes in both directions. Decoding
 * rows pair the bytes with the full text and a flag that turns false once something could not be
 * read. Encoding rows also give the place and the character of the first failure. A last test
 * sends one mixed string through both functions and expects it back unchanged.
 */
#include <QTest>

#include "text/ansi_codec.h"

using namespace Qt::StringLiterals;

namespace {

// 一石二鳥 in code page 932.
const QByteArray kIsseki("\x88\xEA\x90\xCE\x93\xF1\x92\xB9", 8);

}  // namespace

class TestAnsiCodec : public QObject {
  Q_OBJECT

 private slots:
  void decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clean");
    QTest::newRow("empty") << QByteArray() << u""_s << true;
    QTest::newRow("kanji") << kIsseki << u"一石二鳥"_s << true;
    QTest::newRow("ASCII and CR LF") << QByteArray("ab c\r\n") << u"ab c\r\n"_s << true;
    // Byte 5C decodes to a backslash and not to a yen sign; the yen sign row in encodes_data() is
    // the counterpart.
    QTest::newRow("5C is a backslash, 7E a tilde") << QByteArray("\x5C\x7E") << u"\\~"_s << true;
    QTest::newRow("half-width katakana") << QByteArray("\xB1\xDD") << u"\uFF71\uFF9D"_s << true;
    QTest::newRow("row 13 extension: circled digit")
        << QByteArray("\x87\x40") << u"\u2460"_s << true;
    QTest::newRow("extension kanji") << QByteArray("\xFB\xFC") << u"\u9AD9"_s << true;
    QTest::newRow("control codes as they are")
        << QByteArray("\x1A\x1C\x7F\x01\x1F", 5) << u"\x1A\x1C\x7F\x01\x1F"_s << true;
    // The explicit length is needed, as a byte array made from a plain literal would end at the
    // NUL.
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << QString(u"a\0b"_s) << true;
    QTest::newRow("cut last byte") << QByteArray("\x82\xA0\x82") << u"あ\uFFFD"_s << false;
    // CR cannot be the second byte of a pair, so the lead byte alone is replaced and the line
    // break survives.
    QTest::newRow("lone lead byte before CR LF")
        << QByteArray("\x82\r\n") << u"\uFFFD\r\n"_s << false;
    // 7F lies in the gap between the two ranges of second bytes, so it is kept as a character of
    // its own.
    QTest::newRow("lone lead byte before 7F") << QByteArray("\x81\x7F") << u"\uFFFD\x7F"_s << false;
    QTest::newRow("undefined single byte 80") << QByteArray("a\x80") << u"a\uFFFD"_s << false;
    QTest::newRow("undefined single byte A0") << QByteArray("\xA0z") << u"\uFFFDz"_s << false;
    QTest::newRow("undefined single byte FF") << QByteArray("\xFF") << u"\uFFFD"_s << false;
    // Both bytes are in the ranges for a pair, so the pair as a whole becomes one replacement
    // character and 40 does not come out as an at sign.
    QTest::newRow("unassigned double byte") << QByteArray("\x85\x40") << u"\uFFFD"_s << false;
  }
  void decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, clean);
    const AnsiDecoded decoded = decodeAnsi(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.clean, clean);
  }

  void encodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("badIndex");
    QTest::addColumn<QString>("badChar");
    QTest::newRow("empty") << u""_s << QByteArray() << true << -1 << u""_s;
    QTest::newRow("kanji") << u"一石二鳥"_s << kIsseki << true << -1 << u""_s;
    QTest::newRow("kana, ASCII, CR LF") << u"あa\r\n"_s
                                        << QByteArray(
                                               "\x82\xA0"
                                               "a\r\n")
                                        << true << -1 << u""_s;
    // These seven characters encode to the same bytes as the seven in the next row: wave dash and
    // fullwidth tilde both give 81 60. Decoding can return just one form of each, so they are left
    // out of the round trip test.
    QTest::newRow("look-alikes mapped")
        << u"〜−‖¢£¬—"_s << QByteArray("\x81\x60\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x5C")
        << true << -1 << u""_s;
    QTest::newRow("forms held already")
        << u"～－∥￠￡￢―"_s
        << QByteArray("\x81\x60\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x5C") << true << -1
        << u""_s;
    QTest::newRow("control codes as they are")
        << u"\x1A\x1C\x7F\t"_s << QByteArray("\x1A\x1C\x7F\t") << true << -1 << u""_s;
    // The kanji takes two UTF-16 units but yields a single question mark, and badChar holds both
    // units.
    QTest::newRow("astral kanji") << u"a𠮷b"_s << QByteArray("a?b") << false << 1 << u"𠮷"_s;
    // badIndex counts positions in the text, not bytes: あ takes two bytes, yet the emoji is at 1.
    QTest::newRow("emoji") << u"あ😀"_s << QByteArray("\x82\xA0?") << false << 1 << u"😀"_s;
    QTest::newRow("yen sign") << u"¥100"_s << QByteArray("?100") << false << 0 << u"¥"_s;
    // Both failures become question marks, but index and character describe the first one.
    QTest::newRow("first of several named")
        << u"x¥y𠮷"_s << QByteArray("x?y?") << false << 1 << u"¥"_s;
    QTest::newRow("after a control code")
        << u"\x1A\u00A6"_s << QByteArray("\x1A?") << false << 1 << u"\u00A6"_s;
    // D842 is the first half of a surrogate pair. With no second half after it, it fails alone and
    // the letter a is kept.
    QTest::newRow("lone surrogate") << (QString(QChar(0xD842)) + u"a"_s) << QByteArray("?a")
                                    << false << 0 << QString(QChar(0xD842));
    // Text that was decoded with losses and still holds its marks therefore cannot be encoded
    // without an error.
    QTest::newRow("replacement character")
        << u"\uFFFD"_s << QByteArray("?") << false << 0 << u"\uFFFD"_s;
  }
  void encodes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, badIndex);
    QFETCH(QString, badChar);
    const AnsiEncoded encoded = encodeAnsi(text);
    // Compared for failing rows as well: encoding goes on past a bad character and still returns
    // the remaining text.
    QCOMPARE(encoded.bytes, bytes);
    QCOMPARE(encoded.ok, ok);
    // The column is int so that the rows can use plain literals; QCOMPARE wants both sides of one
    // type.
    QCOMPARE(encoded.badIndex, qsizetype(badIndex));
    QCOMPARE(encoded.badChar, badChar);
  }

  void roundTripsWhatTheCodePageHolds() {
    const QString text = u"四字熟語 ｱｲｳ ①㈱ 髙 \\~ \x1A\x1C\x7F\r\n\tあいう"_s;
    const AnsiEncoded encoded = encodeAnsi(text);
    // Checked before decoding, so a character the code page cannot hold is reported here and not
    // as a difference in the text.
    QVERIFY(encoded.ok);
    const AnsiDecoded decoded = decodeAnsi(encoded.bytes);
    QVERIFY(decoded.clean);
    QCOMPARE(decoded.text, text);
  }
};

QTEST_GUILESS_MAIN(TestAnsiCodec)
#include "test_ansi_codec.moc"
