/*
 * Saves games into temporary folders and loads them back, checking both the exact bytes on disk
 * and the values returned. A save consists of two binary records, a key file with the move history
 * and the sound setting, and a text file with the idioms. Loading starts from values supplied by
 * the caller, and the tests choose these to differ from the saved ones, so that each result shows
 * whether it came from a file or was left alone. The later tests remove, shorten or damage single
 * files to show how far one affects the others.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "save/save_samples.h"
#include "save/saved_game.h"
#include "text/key_file.h"

using namespace Qt::StringLiterals;

namespace {

// The same index in the three arrays belongs to one idiom: its text, its hint and its reading.
SavedIdioms knownIdioms() {
  SavedIdioms idioms;
  idioms.Mondai = {u"一石二鳥"_s, u"四字熟語"_s, u"十人十色"_s, u"一期一会"_s};
  idioms.HintBun = {u"一つで二つ"_s, u"四つの字"_s, u"人それぞれ"_s, u"一度きり"_s};
  idioms.Yomigana = {u"いっせきにちょう"_s, u"よじじゅくご"_s, u"じゅうにんといろ"_s,
                     u"いちごいちえ"_s};
  return idioms;
}

// History entries that differ from entry to entry and from save to save.
TDataRec3 history(int base) {
  TDataRec3 rec;
  // Values stay within 0 to 15. For the bases compared with each other, such as 2 and 7, no index
  // holds the same value in both, so an entry reveals which history it came from.
  for (int k = 0; k < 101; ++k) {
    rec.MovePanelNo[k] = (base + k) % 16;
    rec.OldSpaceNo[k] = (base + 3 * k) % 16;
  }
  return rec;
}

// Level decides how many history entries are saved and loaded, so this helper sets the length of
// the stored history.
TDataRec1 recordWithLevel(int level) {
  TDataRec1 rec = knownRecord1();
  rec.Level = level;
  return rec;
}

}  // namespace

class TestSavedGame : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString folder_;
  QString file(const QString& name) const { return QDir(folder_).filePath(name); }

  bool save(const TDataRec1& rec1, const TDataRec3& rec3, bool soundOn,
            const SavedIdioms& idioms = knownIdioms(), const TSeiseki& seiseki = knownSeiseki()) {
    return saveGame(folder_, SaveInput{rec1, rec3, soundOn, idioms, seiseki});
  }
  // The start history is history(7), so entries the key file does not supply can be recognised in
  // the result.
  LoadedGame load() const { return loadGame(folder_, TDataRec1{}, history(7), TSeiseki{}); }

 private slots:
  // Qt Test runs this before each test function and each data row. Every function gets a folder
  // named after itself, but the rows of one function share it and find the files of the row
  // before.
  void init() {
    QVERIFY(dir_.isValid());
    folder_ = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(folder_));
  }

  void writesTheFourFiles() {
    QVERIFY(save(recordWithLevel(2), history(0), true));
    QCOMPARE(readBytes(file(u"record1.dat"_s)), toBytes(recordWithLevel(2)));
    QCOMPARE(readBytes(file(u"seiseki.dat"_s)).toHex(' '),
             hexFixture(u"seiseki_known.hex"_s).toHex(' '));
    // history(0): MovePanelNo 0, 1; OldSpaceNo 0, 3
    QCOMPARE(readBytes(file(u"record3.ini"_s)),
             QByteArray("\xEF\xBB\xBF[MovePanelNo]\r\n0=0\r\n1=1\r\n\r\n"
                        "[OldSpaceNo]\r\n0=0\r\n1=3\r\n\r\n[Sound]\r\nUse=1\r\n\r\n"));
    const QByteArray idioms = readBytes(file(u"record.txt"_s));
    QVERIFY(idioms.startsWith("\x88\xEA\x90\xCE\x93\xF1\x92\xB9\r\n"));  // 一石二鳥 CR LF
    // Four idioms of three lines each, with a line end after the last one too.
    QCOMPARE(idioms.count("\r\n"), 12);
    QVERIFY(!idioms.startsWith("\xEF\xBB\xBF"));
  }

  void roundTrips() {
    const TDataRec1 rec1 = knownRecord1();  // Level 12
    const TDataRec3 rec3 = history(2);
    QVERIFY(save(rec1, rec3, false));
    const LoadedGame game = load();
    QVERIFY(game.hasGame);
    QVERIFY(game.rec1 == rec1);
    QCOMPARE(game.rec1Bytes, kDataRec1Size);
    // Level is 12, so entries 0 to 11 come from the file and 12 to 100 keep the start values.
    for (int k = 0; k < 101; ++k) {
      QCOMPARE(game.rec3.MovePanelNo[k], (k < 12 ? rec3 : history(7)).MovePanelNo[k]);
      QCOMPARE(game.rec3.OldSpaceNo[k], (k < 12 ? rec3 : history(7)).OldSpaceNo[k]);
    }
    // Sound counts as on when there is no key file, so only false proves that the setting was
    // read.
    QCOMPARE(game.soundOn, false);
    QVERIFY(game.hasIdioms);
    QVERIFY(game.idioms.Mondai == knownIdioms().Mondai);
    QVERIFY(game.idioms.HintBun == knownIdioms().HintBun);
    QVERIFY(game.idioms.Yomigana == knownIdioms().Yomigana);
    QVERIFY(game.hasSeiseki);
    QCOMPARE(game.seisekiBytes, kSeisekiSize);
    QVERIFY(game.seiseki == knownSeiseki());
  }

  void shorterQuestionKeepsTheLongerOnesKeys() {
    QVERIFY(save(recordWithLevel(12), history(0), true));
    QVERIFY(save(recordWithLevel(5), history(9), false));

    const KeyFile keys = KeyFile::fromBytes(readBytes(file(u"record3.ini"_s)));
    for (int k = 0; k < 12; ++k) {
      // The second save rewrites keys 0 to 4 only; keys 5 to 11 of the first save remain in the
      // file.
      const TDataRec3& expected = k < 5 ? history(9) : history(0);
      QCOMPARE(keys.readInteger(u"MovePanelNo"_s, QString::number(k), -1), expected.MovePanelNo[k]);
      QCOMPARE(keys.readInteger(u"OldSpaceNo"_s, QString::number(k), -1), expected.OldSpaceNo[k]);
    }
    QCOMPARE(keys.readInteger(u"Sound"_s, u"Use"_s, -1), 0);

    const LoadedGame game = load();
    QCOMPARE(game.rec1.Level, 5);
    // The leftover keys must not leak into the game: loading stops at Level 5, so entry 5 is the
    // start value from history(7), not the stored one from history(0).
    for (int k = 0; k < 101; ++k) {
      QCOMPARE(game.rec3.MovePanelNo[k], (k < 5 ? history(9) : history(7)).MovePanelNo[k]);
    }
  }

  void keysKeepTheirLines() {
    // Sections in another order than a new file has, and no byte order mark. Existing keys change
    // where they stand, the missing section goes to the end, and the mark is added.
    writeBytes(file(u"record3.ini"_s), "[Sound]\r\nUse=0\r\n\r\n[MovePanelNo]\r\n0=9\r\n");
    QVERIFY(save(recordWithLevel(1), history(0), true));
    QCOMPARE(readBytes(file(u"record3.ini"_s)),
             QByteArray("\xEF\xBB\xBF[Sound]\r\nUse=1\r\n\r\n[MovePanelNo]\r\n0=0\r\n"
                        "[OldSpaceNo]\r\n0=0\r\n\r\n"));
  }

  void idiomsTheCodePageCannotHoldBecomeQuestionMarks() {
    SavedIdioms idioms = knownIdioms();
    // The first character takes two UTF-16 units but must become a single question mark.
    idioms.Mondai[0] = u"𠮷野家"_s;
    // The wave dash U+301C shares a code page position with the fullwidth tilde U+FF5E, so it is
    // read back as the latter.
    idioms.HintBun[3] = u"〜まで"_s;  // a look-alike, kept
    QVERIFY(save(recordWithLevel(0), history(0), true, idioms));
    const QByteArray bytes = readBytes(file(u"record.txt"_s));
    QVERIFY(bytes.startsWith("?\x96\xEC\x89\xC6\r\n"));  // ?野家
    const LoadedGame game = load();
    QVERIFY(game.hasIdioms);
    QCOMPARE(game.idioms.Mondai[0], u"?野家"_s);
    QCOMPARE(game.idioms.HintBun[3], u"～まで"_s);
  }

  void readsIdiomsWithAnyLineEnd_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hasIdioms");
    QTest::addColumn<QString>("lastReading");
    QByteArray lf, cr, extra, eleven;
    for (int i = 0; i < 12; ++i) {
      lf += QByteArray::number(i) + '\n';
      cr += QByteArray::number(i) + '\r';
      if (i < 11) eleven += QByteArray::number(i) + "\r\n";
    }
    extra = lf + "12\n13\n";
    QTest::newRow("LF") << lf << true << u"11"_s;
    QTest::newRow("CR") << cr << true << u"11"_s;
    QTest::newRow("more than 12 lines") << extra << true << u"11"_s;
    // One line too few rejects the whole set; the idioms that were complete are not returned
    // either.
    QTest::newRow("11 lines") << eleven << false << u""_s;
    QTest::newRow("empty") << QByteArray() << false << u""_s;
  }
  void readsIdiomsWithAnyLineEnd() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hasIdioms);
    QFETCH(QString, lastReading);
    // A full save comes first so that only the idiom file varies between rows.
    QVERIFY(save(recordWithLevel(0), history(0), true));
    writeBytes(file(u"record.txt"_s), bytes);
    const LoadedGame game = load();
    QCOMPARE(game.hasIdioms, hasIdioms);
    QCOMPARE(game.idioms.Yomigana[3], lastReading);
    if (hasIdioms) QCOMPARE(game.idioms.Mondai[1], u"3"_s);
  }

  // Without the key file there is no game to offer, but the game record is still read: its best
  // totals are the player's whatever happened to the rest.
  void withoutKeyFileThereIsNoGame() {
    QVERIFY(save(knownRecord1(), history(0), false));
    QVERIFY(QFile::remove(file(u"record3.ini"_s)));
    TDataRec1 start;
    start.Stage = 42;
    const LoadedGame game = loadGame(folder_, start, history(7), TSeiseki{});
    QVERIFY(!game.hasGame);
    QVERIFY(game.hasRecord1);
    QVERIFY(game.rec1 == knownRecord1());
    QCOMPARE(game.rec1Bytes, 196);
    QVERIFY(game.rec3 == history(7));
    // The save had sound off; without the key file the default, on, is returned.
    QCOMPARE(game.soundOn, true);
    // The idiom file is still in the folder, but it is not used without a game.
    QVERIFY(!game.hasIdioms);
    QVERIFY(game.hasSeiseki);
    QVERIFY(game.seiseki == knownSeiseki());
  }

  void emptyFolderGivesTheStartValues() {
    TSeiseki start;
    start.HighScore = {200, 350, 550, 800};
    const LoadedGame game = loadGame(folder_, knownRecord1(), history(7), start);
    QVERIFY(!game.hasGame);
    QVERIFY(!game.hasSeiseki);
    QCOMPARE(game.seisekiBytes, 0);
    QVERIFY(game.seiseki == start);
    QVERIFY(game.rec1 == knownRecord1());
  }

  void shortFilesFillOnlyTheirLeadingFields() {
    // 16 bytes end just after Kyu, so Kyu is read and OutPanelNo keeps its 9.
    writeBytes(file(u"record1.dat"_s), hexFixture(u"record1_known.hex"_s).first(16));
    // An empty key file still counts as a game: its presence decides, not its content.
    writeBytes(file(u"record3.ini"_s), "");
    writeBytes(file(u"seiseki.dat"_s), hexFixture(u"seiseki_known.hex"_s).first(8));
    TDataRec1 start;
    start.OutPanelNo = 9;
    TSeiseki seisekiStart;
    seisekiStart.Tesu = {1, 2, 3, 4};
    const LoadedGame game = loadGame(folder_, start, TDataRec3{}, seisekiStart);
    QVERIFY(game.hasGame);
    QCOMPARE(game.rec1Bytes, 16);
    QCOMPARE(game.rec1.Kyu, 2);
    QCOMPARE(game.rec1.OutPanelNo, 9);
    QCOMPARE(game.seisekiBytes, 8);
    QCOMPARE(game.seiseki.Tesu, seisekiStart.Tesu);
  }

  void damagedFilesAreReadWithoutHarm() {
    TDataRec1 rec = knownRecord1();
    // Far more than the 101 history entries. Level itself is returned unchanged, but the history
    // loop must stop at the end of the arrays.
    rec.Level = 2000000000;
    writeBytes(file(u"record1.dat"_s), toBytes(rec));
    // The length is given because the zero byte would otherwise end the string. The section header
    // has no closing bracket and the last byte is an incomplete UTF-8 sequence.
    writeBytes(file(u"record3.ini"_s), QByteArray("\xFF\x00[MovePanelNo\r\n0=\xC3", 19));
    writeBytes(file(u"record.txt"_s), QByteArray("\x82", 1));
    const LoadedGame game = load();
    QVERIFY(game.hasGame);
    QCOMPARE(game.rec1.Level, 2000000000);
    QVERIFY(game.rec3 == TDataRec3{});  // every entry takes the default 0
    QVERIFY(!game.hasIdioms);
  }

  void stopsAtTheFirstFileThatFails() {
    // A directory with the key file's name makes writing that file fail, whatever rights the test
    // runs with.
    QVERIFY(QDir(folder_).mkdir(u"record3.ini"_s));
    QVERIFY(!save(knownRecord1(), history(0), true));
    // Files are written in a fixed order and nothing is rolled back: the game record is already
    // new when the key file fails, and the remaining two are not attempted.
    QVERIFY(QFile::exists(file(u"record1.dat"_s)));
    QVERIFY(!QFile::exists(file(u"record.txt"_s)));
    QVERIFY(!QFile::exists(file(u"seiseki.dat"_s)));
  }

  void failsInAMissingFolder() {
    folder_ = dir_.filePath(u"not-there"_s);
    QVERIFY(!save(knownRecord1(), history(0), true));
    QVERIFY(!QDir(folder_).exists());
  }
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
