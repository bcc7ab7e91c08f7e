/*
 * Writes raw bytes into a temporary directory, reads them back through the UTF-8 and ANSI readers,
 * and checks the bytes that the writers produce. Decoding errors do not stop a read: bad bytes
 * turn into U+FFFD, and the ANSI reader also clears its clean flag. Encoding is strict, so one
 * character that does not fit refuses the whole write. The slots share one directory and keep
 * apart by using different file names.
 */
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "text/text_file.h"

using namespace Qt::StringLiterals;

namespace {

// A failed check returns from this helper only, so by default the calling slot runs on although
// the test is already marked as failed. The file is closed when the helper returns, so the bytes
// are there for the next read.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// An unreadable file and an empty one both give an empty array, so only a comparison with
// non-empty bytes proves that the file is there.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestTextFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void readsUtf8Lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList both{u"一石二鳥"_s, u"いっせきにちょう"_s};
    QTest::newRow("with BOM") << QByteArray(
                                     "\xEF\xBB\xBF"
                                     "一石二鳥\r\nいっせきにちょう\r\n")
                              << both;
    QTest::newRow("without BOM") << QByteArray("一石二鳥\r\nいっせきにちょう\r\n") << both;
    QTest::newRow("LF and no last break") << QByteArray("一石二鳥\nいっせきにちょう") << both;
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // The literal is cut in two because a hex escape takes in every hex digit after it: joined,
    // "\xBF" and "b" would be read as the single escape \xBFb.
    QTest::newRow("BOM later is kept") << QByteArray(
                                              "a\n\xEF\xBB\xBF"
                                              "b")
                                       << QStringList{u"a"_s, u"\uFEFFb"_s};
    // Only the first mark says how the file is written; a second one is text.
    QTest::newRow("second BOM is kept") << QByteArray(
                                               "\xEF\xBB\xBF\xEF\xBB\xBF"
                                               "a")
                                        << QStringList{u"\uFEFFa"_s};
    // 0xFF never occurs in UTF-8 and 0x80 cannot start a character, so each becomes one U+FFFD and
    // the lines around them survive.
    QTest::newRow("invalid UTF-8") << QByteArray(
                                          "a\xFF"
                                          "b\n\x80")
                                   << QStringList{u"a\uFFFDb"_s, u"\uFFFD"_s};
  }
  void readsUtf8Lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    writeBytes(path(u"u.txt"_s), bytes);
    const std::optional<QStringList> read = readUtf8Lines(path(u"u.txt"_s));
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
  }

  void readsAnsiLines() {
    writeBytes(path(u"a.txt"_s), QByteArray("\x88\xEA\x90\xCE\x93\xF1\x92\xB9\r\nab\rcd\n"));
    const std::optional<AnsiLines> read = readAnsiLines(path(u"a.txt"_s));
    QVERIFY(read.has_value());
    QCOMPARE(read->lines, (QStringList{u"一石二鳥"_s, u"ab"_s, u"cd"_s}));
    QVERIFY(read->clean);
  }

  void ansiDoesNotRecogniseBom() {
    // The checks below do not pin what the three mark bytes decode to, only that something stands
    // before "abc" and that no line is lost.
    writeBytes(path(u"bom.txt"_s), QByteArray("\xEF\xBB\xBF"
                                              "abc\r\n"));
    const std::optional<AnsiLines> read = readAnsiLines(path(u"bom.txt"_s));
    QVERIFY(read.has_value());
    QCOMPARE(read->lines.size(), 1);
    QVERIFY(read->lines[0] != u"abc"_s);
    QVERIFY(read->lines[0].endsWith(u"abc"_s));
  }

  void ansiReportsBytesThatDoNotDecode() {
    // The last 0x82 is the first half of a two-byte character cut off by the end of the file; the
    // same byte followed by 0xA0 gives あ.
    writeBytes(path(u"cut.txt"_s), QByteArray("ab\r\n\x82\xA0\x82"));
    const std::optional<AnsiLines> read = readAnsiLines(path(u"cut.txt"_s));
    QVERIFY(read.has_value());
    QCOMPARE(read->lines, (QStringList{u"ab"_s, u"あ\uFFFD"_s}));
    QVERIFY(!read->clean);
  }

  void missingFileIsNotRead() {
    QVERIFY(!readUtf8Lines(path(u"none.txt"_s)).has_value());
    QVERIFY(!readAnsiLines(path(u"none.txt"_s)).has_value());
    // A directory exists but is no file to read, so it must give no value, just like a missing
    // path.
    QVERIFY(!readUtf8Lines(dir_.path()).has_value());
  }

  // Whoever can write the data folder may leave these under a file's name: none may hold the
  // game or fill its memory.
  void onlyPlainFilesOfSaneSizeAreRead_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a pipe nobody writes to") << u"pipe.txt"_s;
    QTest::newRow("a link to an endless device") << u"zero.txt"_s;
    QTest::newRow("a file of a gigabyte") << u"huge.txt"_s;
    QTest::newRow("a link to a pipe") << u"to-pipe.txt"_s;
  }
  // Each row builds all the files again in a directory of its own, since mkfifo fails on a name
  // that already exists.
  void onlyPlainFilesOfSaneSizeAreRead() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain blocking open of a pipe for reading waits until a writer comes, so a reader that
    // tried it would hang this test instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.txt"_s)).constData(), 0600), 0);
    QVERIFY(QFile::link(u"/dev/zero"_s, dir.filePath(u"zero.txt"_s)));
    QVERIFY(QFile::link(dir.filePath(u"pipe.txt"_s), dir.filePath(u"to-pipe.txt"_s)));
    QFile huge(dir.filePath(u"huge.txt"_s));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(1) << 30));  // sparse: no disk is used
    huge.close();

    QVERIFY(!readUtf8Lines(dir.filePath(name)).has_value());
    QVERIFY(!readAnsiLines(dir.filePath(name)).has_value());
    // A plain file beside them is read as ever.
    writeBytes(dir.filePath(u"plain.txt"_s), "a\r\n");
    QCOMPARE(readUtf8Lines(dir.filePath(u"plain.txt"_s)), QStringList{u"a"_s});
  }

  void joinsLinesAsUtf8() {
    // The output starts directly with the three bytes of あ: no byte order mark is written.
    QCOMPARE(joinLinesCrLf({u"あ"_s, u""_s, u"b"_s}), QByteArray("\xE3\x81\x82\r\n\r\nb\r\n"));
    QCOMPARE(joinLinesCrLf({}), QByteArray());
  }

  void writesAnsiLines() {
    const QString file = path(u"w.txt"_s);
    const AnsiWriteResult result = writeAnsiLines(file, {u"一石二鳥"_s, u"〜a"_s, u""_s});
    QCOMPARE(result.error, AnsiWriteError::None);
    QCOMPARE(readBytes(file), QByteArray("\x88\xEA\x90\xCE\x93\xF1\x92\xB9\r\n\x81\x60"
                                         "a\r\n\r\n"));
  }

  void refusesUnencodableAndKeepsTheOldFile() {
    const QString file = path(u"keep.txt"_s);
    writeBytes(file, QByteArray("old\r\n"));
    // The first line can be encoded, so the old bytes survive only if nothing is replaced before
    // every line has passed. 𠮷 takes two UTF-16 units, and badChar must hold both.
    const AnsiWriteResult result = writeAnsiLines(file, {u"ok"_s, u"吉と𠮷"_s});
    QCOMPARE(result.error, AnsiWriteError::Unencodable);
    QCOMPARE(result.badChar, u"𠮷"_s);
    QCOMPARE(readBytes(file), QByteArray("old\r\n"));

    const QString fresh = path(u"fresh.txt"_s);
    // With no earlier file, a refused write must not leave even an empty one behind.
    QCOMPARE(writeAnsiLines(fresh, {u"😀"_s}).error, AnsiWriteError::Unencodable);
    QVERIFY(!QFile::exists(fresh));
  }

  void reportsFailureToWrite() {
    // The parent directory does not exist and is not created for the caller; "a" can be encoded,
    // so the error can only come from writing.
    const AnsiWriteResult result = writeAnsiLines(path(u"missing/w.txt"_s), {u"a"_s});
    QCOMPARE(result.error, AnsiWriteError::Io);
  }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
