/*
 * Exercises KeyFile, a store of integer values under section and key names, by feeding it literal
 * bytes and looking at what comes out. Reading tests parse the bytes and ask for one value, with a
 * default that shows when nothing usable was found. Writing tests apply a list of changes and
 * compare the serialized bytes exactly, since lines that were not touched must survive. The later
 * tests cover name matching and long runs of writes, where the object in memory must agree with a
 * fresh parse of its own output.
 */
#include <QTest>

#include "text/key_file.h"

using namespace Qt::StringLiterals;

namespace {

// toBytes() puts this mark in front even when the input had none, so expected outputs start with
// it.
const QByteArray kBom("\xEF\xBB\xBF");

// Applies writes given as "section|key|value".
void applyWrites(KeyFile& file, const QStringList& writes) {
  for (const QString& write : writes) {
    const QStringList parts = write.split(u'|');
    // Stops before parts[2] is used on a malformed entry. It leaves this helper but not the
    // calling test, which goes on to its own comparison.
    QCOMPARE(parts.size(), 3);
    file.writeInteger(parts[0], parts[1], parts[2].toInt());
  }
}

}  // namespace

class TestKeyFile : public QObject {
  Q_OBJECT

 private slots:
  void writesANewFileByteExactly() {
    KeyFile file;
    // The writes alternate between sections on purpose: key 1 of MovePanelNo comes after
    // OldSpaceNo exists and must still be placed in the first section. Each new section is closed
    // by a blank line.
    applyWrites(file, {u"MovePanelNo|0|4"_s, u"OldSpaceNo|0|4"_s, u"MovePanelNo|1|5"_s,
                       u"OldSpaceNo|1|0"_s, u"Sound|Use|1"_s});
    QCOMPARE(file.toBytes(), kBom +
                                 "[MovePanelNo]\r\n0=4\r\n1=5\r\n\r\n"
                                 "[OldSpaceNo]\r\n0=4\r\n1=0\r\n\r\n"
                                 "[Sound]\r\nUse=1\r\n\r\n");
  }

  void readsIntegers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // No row stores -99, so a value that was read, 0 included, can be told from the default.
    QTest::addColumn<int>("expected");  // the default is -99
    QTest::newRow("plain") << kBom + "[Sound]\r\nUse=1\r\n" << u"Sound"_s << u"Use"_s << 1;
    QTest::newRow("no BOM") << QByteArray("[Sound]\r\nUse=0\r\n") << u"Sound"_s << u"Use"_s << 0;
    QTest::newRow("section in other case")
        << QByteArray("[movepanelNO]\r\n3=12\r\n") << u"MovePanelNo"_s << u"3"_s << 12;
    QTest::newRow("key in other case")
        << QByteArray("[Sound]\r\nuSE=7\r\n") << u"Sound"_s << u"Use"_s << 7;
    // Blanks and tabs are dropped inside the brackets, around the key and around the value, as
    // well as at the ends of the line.
    QTest::newRow("blanks around everything")
        << QByteArray("  [ Sound ]  \r\n\t Use  =  3 \t\r\n") << u"Sound"_s << u"Use"_s << 3;
    QTest::newRow("LF line ends") << QByteArray("[A]\n1=2\n") << u"A"_s << u"1"_s << 2;
    QTest::newRow("CR line ends") << QByteArray("[A]\r1=2\r") << u"A"_s << u"1"_s << 2;
    QTest::newRow("negative") << QByteArray("[A]\r\nk=-15\r\n") << u"A"_s << u"k"_s << -15;
    // A semicolon makes a comment also after leading blanks, so neither k=1 nor k=2 counts and 3
    // is read.
    QTest::newRow("comment skipped")
        << QByteArray("[A]\r\n;k=1\r\n  ; k=2\r\nk=3\r\n") << u"A"_s << u"k"_s << 3;
    QTest::newRow("only a comment") << QByteArray("[A]\r\n;k=1\r\n") << u"A"_s << u"k"_s << -99;
    // A key above the first header belongs to no section and is not credited to the one that
    // follows.
    QTest::newRow("before the first section")
        << QByteArray("k=1\r\n[A]\r\nj=2\r\n") << u"A"_s << u"k"_s << -99;
    QTest::newRow("empty lines skipped")
        << QByteArray("\r\n[A]\r\n\r\n\r\nk=4\r\n") << u"A"_s << u"k"_s << 4;
    QTest::newRow("key of another section")
        << QByteArray("[A]\r\nk=1\r\n[B]\r\nj=2\r\n") << u"B"_s << u"k"_s << -99;
    QTest::newRow("missing section") << QByteArray("[A]\r\nk=1\r\n") << u"C"_s << u"k"_s << -99;
    QTest::newRow("empty file") << QByteArray() << u"A"_s << u"k"_s << -99;
    // A value counts only as a whole integer. In this and the next rows nothing is read in part:
    // 1.5 does not give 1 and 12x does not give 12.
    QTest::newRow("not a number") << QByteArray("[A]\r\nk=abc\r\n") << u"A"_s << u"k"_s << -99;
    QTest::newRow("empty value") << QByteArray("[A]\r\nk=\r\n") << u"A"_s << u"k"_s << -99;
    QTest::newRow("fraction") << QByteArray("[A]\r\nk=1.5\r\n") << u"A"_s << u"k"_s << -99;
    QTest::newRow("trailing letters") << QByteArray("[A]\r\nk=12x\r\n") << u"A"_s << u"k"_s << -99;
    // One more than the largest int gives the default; it must not wrap round to a negative
    // number.
    QTest::newRow("beyond 32 bits")
        << QByteArray("[A]\r\nk=2147483648\r\n") << u"A"_s << u"k"_s << -99;
    QTest::newRow("line without =") << QByteArray("[A]\r\nk\r\n") << u"A"_s << u"k"_s << -99;
    // Malformed bytes must not stop the parser, and a header in double brackets does not open
    // section A, so k=5 is not found there.
    QTest::newRow("garbage bytes")
        << QByteArray("\xFF\xFE[\x80]\r\n=\r\n[[A]]\r\nk=5") << u"A"_s << u"k"_s << -99;
  }
  void readsIntegers() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, expected);
    QCOMPARE(KeyFile::fromBytes(bytes).readInteger(section, key, -99), expected);
  }

  void readsBooleans_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("0") << QByteArray("[Sound]\r\nUse=0") << true << false;
    QTest::newRow("1") << QByteArray("[Sound]\r\nUse=1") << false << true;
    // Any integer other than 0 reads as true, negative ones included.
    QTest::newRow("2 is true") << QByteArray("[Sound]\r\nUse=2") << false << true;
    QTest::newRow("-1 is true") << QByteArray("[Sound]\r\nUse=-1") << false << true;
    // The word true is not an integer, so the default decides: this row and the next have the same
    // bytes and opposite results.
    QTest::newRow("word gives default on") << QByteArray("[Sound]\r\nUse=true") << true << true;
    QTest::newRow("word gives default off") << QByteArray("[Sound]\r\nUse=true") << false << false;
    QTest::newRow("missing gives default") << QByteArray("[Sound]\r\n") << true << true;
  }
  void readsBooleans() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QCOMPARE(KeyFile::fromBytes(bytes).readBool(u"Sound"_s, u"Use"_s, defaultValue), expected);
  }

  void updatesInPlace_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QByteArray>("after");
    // Without writes the output equals the input, blank line at the end included.
    QTest::newRow("unchanged file comes back as it was")
        << kBom + "[A]\r\nx=1\r\n\r\n"
        << QStringList{} << kBom + "[A]\r\nx=1\r\n\r\n";
    // Reading takes off one mark and writing puts one back, so the second has to remain as part of
    // the text.
    QTest::newRow("a second BOM is kept as text") << kBom + kBom + "[A]\r\n"
                                                  << QStringList{} << kBom + kBom + "[A]\r\n";
    QTest::newRow("BOM added, LF becomes CR LF")
        << QByteArray("[A]\nx=1\n") << QStringList{} << kBom + "[A]\r\nx=1\r\n";
    // The write names s and b, the file has S and B. The match ignores case, the line stays second
    // in its section, and the file's spelling wins over that of the write.
    QTest::newRow("existing key keeps its line and spelling")
        << QByteArray("[S]\r\na=1\r\nB=2\r\nc=3\r\n\r\n") << QStringList{u"s|b|9"_s}
        << kBom + "[S]\r\na=1\r\nB=9\r\nc=3\r\n\r\n";
    // The new line goes after x=1, not after the blank line, so the gap between the sections is
    // kept.
    QTest::newRow("new key before the blank line closing its section")
        << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n") << QStringList{u"A|z|5"_s}
        << kBom + "[A]\r\nx=1\r\nz=5\r\n\r\n[B]\r\ny=2\r\n\r\n";
    // With no key and no blank line to go by, the new line belongs directly under the header and
    // before [B].
    QTest::newRow("new key in a section with only its header")
        << QByteArray("[A]\r\n[B]\r\n") << QStringList{u"A|k|-3"_s}
        << kBom + "[A]\r\nk=-3\r\n[B]\r\n";
    // A new section brings its own header and a closing blank line, as in a file written from
    // nothing.
    QTest::newRow("new section at the end")
        << QByteArray("[A]\r\nx=1\r\n\r\n") << QStringList{u"Sound|Use|0"_s}
        << kBom + "[A]\r\nx=1\r\n\r\n[Sound]\r\nUse=0\r\n\r\n";
    QTest::newRow("comments and stray lines kept")
        << QByteArray("; note\r\nstray\r\n[A]\r\n;c\r\nx=1\r\n")
        << QStringList{u"A|x|2"_s, u"A|y|3"_s}
        << kBom + "; note\r\nstray\r\n[A]\r\n;c\r\nx=2\r\ny=3\r\n";
    // The commented line is no key, so it stays as it is and a real x is added below it.
    QTest::newRow("a commented key is not updated")
        << QByteArray("[A]\r\n;x=1\r\n\r\n") << QStringList{u"A|x|2"_s}
        << kBom + "[A]\r\n;x=1\r\nx=2\r\n\r\n";
    QTest::newRow("a key before the first section is not updated")
        << QByteArray("x=1\r\n[A]\r\n") << QStringList{u"A|x|2"_s}
        << kBom + "x=1\r\n[A]\r\nx=2\r\n";
  }
  void updatesInPlace() {
    QFETCH(QByteArray, before);
    QFETCH(QStringList, writes);
    QFETCH(QByteArray, after);
    KeyFile file = KeyFile::fromBytes(before);
    applyWrites(file, writes);
    QCOMPARE(file.toBytes(), after);
  }

  // Names match exactly when Qt's comparison regardless of case says they are equal, also for the
  // letters whose folding is not a plain lower-casing.
  void namesMatchAsQtComparesThem_data() {
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<QString>("asked");
    // The pairs include letters whose case forms differ in length or lie outside the 16-bit range,
    // where comparing lower-cased text unit by unit may disagree with Qt.
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        {u"Use", u"uSE"},   {u"ß", u"SS"}, {u"ß", u"ẞ"},  {u"Σ", u"ς"},
        {u"σ", u"ς"},       {u"İ", u"i"},  {u"ı", u"I"},  {u"K", u"k"},
        {u"Ａ", u"ａ"},     {u"𐐀", u"𐐨"},  {u"Ǆ", u"ǅ"},  {u"Ø00", u"Ü00"},
        {u"Ø00x", u"ÿFDX"}, {u"ﬀ", u"FF"}, {u"1", u"１"}, {u"", u""},
    };
    for (const auto& [inFile, asked] : pairs) {
      const QString a = QString::fromUtf16(inFile), b = QString::fromUtf16(asked);
      // Each pair is entered both ways round, because the name in the file and the name asked for
      // take different paths.
      QTest::addRow("%s / %s", qPrintable(a), qPrintable(b)) << a << b;
      QTest::addRow("%s / %s", qPrintable(b), qPrintable(a)) << b << a;
    }
  }
  void namesMatchAsQtComparesThem() {
    QFETCH(QString, inFile);
    QFETCH(QString, asked);
    // The expected result is computed by Qt and not listed, so the table does not have to say
    // which pairs match.
    const bool same = inFile.compare(asked, Qt::CaseInsensitive) == 0;
    // The name is used twice, as a key under S and as a section holding k. For Use and uSE the two
    // reads give 5 and 6; for names that differ both give the default.
    const KeyFile keys =
        KeyFile::fromBytes(("[S]\r\n" + inFile + "=5\r\n[" + inFile + "]\r\nk=6").toUtf8());
    QCOMPARE(keys.readInteger(u"s"_s, asked, -1), same ? 5 : -1);
    QCOMPARE(keys.readInteger(asked, u"K"_s, -1), same ? 6 : -1);
  }

  // A save writes hundreds of keys one after another into a file that may hold them already, in
  // sections that may come twice; the file read afresh must read the same as the one written.
  void manyWritesReadAsTheFileReadAfresh() {
    // B appears twice in different case, with key 3 in the first part and 7 and 5 in the second,
    // so writes have to find keys in both. A already holds key 0.
    KeyFile file = KeyFile::fromBytes(
        "; head\r\n[B]\r\n3=1\r\n\r\n[A]\r\n0=9\r\n;c\r\n\r\n[b]\r\n7=2\r\n5=5\r\n"
        "[Other]\r\n1=1\r\n");
    for (int k = 0; k < 120; ++k) {
      // Key 0 is overwritten in place; the other 119 are added one by one, so each search must see
      // the lines added before it.
      file.writeInteger(u"A"_s, QString::number(k), k);
      // k % 9 keeps returning to the same nine keys, so after the first round each write is an
      // update and not an addition.
      file.writeInteger(u"b"_s, QString::number(k % 9), -k);
      // True for k = 0, 40 and 80, which adds three sections at the end while A and b are still
      // growing.
      if (k % 40 == 0) file.writeInteger(u"New"_s + QString::number(k), u"x"_s, k);
    }
    const KeyFile again = KeyFile::fromBytes(file.toBytes());
    // Parsing the output and writing it again must change nothing.
    QCOMPARE(again.toBytes(), file.toBytes());
    for (const QString& section : {u"A"_s, u"B"_s, u"Other"_s, u"New40"_s}) {
      for (int k = 0; k < 120; ++k) {
        const QString key = QString::number(k);
        // -999 is outside the range of values in the file, so a key missing on one side shows as a
        // difference.
        QCOMPARE(file.readInteger(section, key, -999), again.readInteger(section, key, -999));
      }
    }
    QCOMPARE(file.readInteger(u"a"_s, u"119"_s, 0), 119);
    // The last k below 120 with k % 9 equal to 5 is 113, written as -113.
    QCOMPARE(file.readInteger(u"B"_s, u"5"_s, 0), -113);  // kept where it stood, in the second [b]
    QCOMPARE(file.readInteger(u"new80"_s, u"X"_s, 0), 80);
  }

  void writtenValuesReadBack() {
    KeyFile file = KeyFile::fromBytes("[A]\r\nk=1\r\n");
    // The first write updates an existing key under another spelling, the second creates a
    // section; both limits of a 32-bit integer must survive.
    file.writeInteger(u"a"_s, u"K"_s, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written as a plain int literal.
    file.writeInteger(u"B"_s, u"n"_s, -2147483647 - 1);
    const KeyFile again = KeyFile::fromBytes(file.toBytes());
    QCOMPARE(again.readInteger(u"A"_s, u"k"_s, 0), 2147483647);
    QCOMPARE(again.readInteger(u"b"_s, u"N"_s, 0), -2147483647 - 1);
  }
};

QTEST_GUILESS_MAIN(TestKeyFile)
#include "test_key_file.moc"
