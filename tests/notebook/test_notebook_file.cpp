// 熟語帳's file: what it writes reads back the same, and what it could not have written is
// refused as a whole, then set aside under a name of its own.
#include <QtTest>

#include "file/file_bytes.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_store.h"

using namespace Qt::StringLiterals;

namespace {

// The number that ends the first line decides how many fields a line must have: nine in version 1,
// up to the last day, while version 2 adds the box, the due day, the learned mark and the time.
const QByteArray kHeader = "kuminarabe jukugocho 2\n";
const QByteArray kHeaderOfVersion1 = "kuminarabe jukugocho 1\n";

// Three entries chosen for their differences: one played for real with a time, one only practised,
// learned and without a time, and one with a half-width key and the time 00:00:00. Midnight is a
// valid QTime and must not read back as the missing time of the second entry.
Notebook sample() {
  Notebook nb;
  nb[u"一石二鳥"_s] = {{3, 2, 1},
                       {0, 0, 0},
                       QDate(2026, 12, 1),
                       QDate(2026, 12, 17),
                       {3, QDate(2026, 12, 20), false},
                       QTime(21, 4, 9)};
  nb[u"臨機応変"_s] = {
      {0, 0, 0}, {2, 0, 2}, QDate(2026, 12, 5), QDate(2026, 12, 5), {1, QDate(2026, 12, 5), true},
      {}};
  nb[u"ｱｲｳｴ"_s] = {{1, 0, 1},
                   {0, 0, 0},
                   QDate(2026, 2, 28),
                   QDate(2026, 3, 1),
                   {1, QDate(2026, 3, 1), false},
                   QTime(0, 0, 0)};
  return nb;
}

}  // namespace

// The tests hold the format from three sides: the exact bytes written, what the parser accepts
// from other versions, and what it must refuse. The last two tests go through loadNotebook() and a
// real folder, where a refusal has to leave the damaged data on disk.
class NotebookFileTest : public QObject {
  Q_OBJECT

 private slots:
  void writesWhatAPersonCanRead() {
    Notebook nb;
    nb[u"一石二鳥"_s] = {{3, 2, 1},
                         {1, 0, 1},
                         QDate(2026, 12, 1),
                         QDate(2026, 12, 17),
                         {1, QDate(2026, 12, 17), true},
                         QTime(9, 5, 7)};
    // The whole file is compared byte for byte, so a change to the comment line, the field order
    // or the padding shows here. The true mark is written as 1, and QTime(9, 5, 7) as 09:05:07.
    const QByteArray expected =
        kHeader +
        u"# 熟語, 本番: 回数 ◎ ×, 練習: 回数 ◎ ×, 初めて, 最後, 復習: 箱 次の日 覚えた, 最後の時刻\n"_s
            .toUtf8() +
        u"一石二鳥\t3\t2\t1\t1\t0\t1\t2026-12-01\t2026-12-17\t1\t2026-12-17\t1\t09:05:07\n"_s
            .toUtf8();
    QCOMPARE(notebookBytes(nb), expected);
  }

  void daysAsWrittenAndReadBack_data() {
    QTest::addColumn<QDate>("day");
    QTest::newRow("a day of play") << QDate(2026, 2, 28);
    QTest::newRow("first of the four-digit years") << QDate(1000, 1, 1);
    QTest::newRow("last of them") << QDate(9999, 12, 31);
    // A year of three digits still needs four places: this day is written 0999-12-31.
    QTest::newRow("before them") << QDate(999, 12, 31);
  }
  // The short way for the years a player plays in writes what the calendar writes.
  void daysAsWrittenAndReadBack() {
    QFETCH(QDate, day);
    QCOMPARE(notebookDayText(day), day.toString(u"yyyy-MM-dd"_s));
    Notebook nb;
    // Everything but the day is fixed and agrees with itself (one play, one right, first day equal
    // to last), so a failure here points to the day.
    nb[u"一石二鳥"_s] = {{1, 1, 0}, {}, day, day, {2, day, false}, QTime(23, 59, 59)};
    QCOMPARE(parseNotebook(notebookBytes(nb)), std::optional<Notebook>(nb));
  }

  void roundTrip() {
    QCOMPARE(parseNotebook(notebookBytes(sample())), std::optional<Notebook>(sample()));
    // An empty notebook is a valid file and must come back as an empty notebook, not as nullopt,
    // which stands for damage.
    QCOMPARE(parseNotebook(notebookBytes({})), std::optional<Notebook>(Notebook{}));
    // The same notebook, however it was filled, gives the same bytes.
    Notebook reversed;
    const Notebook s = sample();
    QStringList keys = s.keys();
    // Sorting through reverse iterators leaves the keys in descending order, so the copy is filled
    // from the highest key down.
    std::sort(keys.rbegin(), keys.rend());
    for (const QString& k : keys) reversed.insert(k, s[k]);
    QCOMPARE(notebookBytes(reversed), notebookBytes(s));
  }

  // A later version may add fields, comments and blank lines, and end lines with CR LF.
  void readsWhatALaterVersionMayAdd() {
    // Version 3 is accepted although the writer makes version 2. The time field is left empty, and
    // "new" and "7" come after the thirteen known fields, so they have to be passed over by
    // position.
    const QByteArray later =
        "kuminarabe jukugocho 3\r\n\r\n# a note\r\n" +
        u"一石二鳥\t3\t2\t1\t0\t0\t0\t2026-12-01\t2026-12-17\t2\t2026-12-18\t0\t\tnew\t7\r\n"_s
            .toUtf8();
    const auto nb = parseNotebook(later);
    QVERIFY(nb);
    QCOMPARE(nb->value(u"一石二鳥"_s).real, (NotebookCounts{3, 2, 1}));
    QCOMPARE(nb->value(u"一石二鳥"_s).review, (ReviewState{2, QDate(2026, 12, 18), false}));
  }

  // A notebook of the first version reads on, written before the schedule and the time.
  void readsTheFirstVersion() {
    const auto nb = parseNotebook(
        kHeaderOfVersion1 + u"一石二鳥\t3\t2\t1\t0\t0\t0\t2026-12-01\t2026-12-17\n"_s.toUtf8());
    QVERIFY(nb);
    QCOMPARE(nb->value(u"一石二鳥"_s).real, (NotebookCounts{3, 2, 1}));
    QVERIFY(!nb->value(u"一石二鳥"_s).lastTime.isValid());
    // What was read from version 1 is written under the version 2 header here, so the values given
    // to the fields it lacked must themselves pass the stricter reading.
    QVERIFY(parseNotebook(notebookBytes(*nb)) == nb);
  }

  void damage_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A complete version 2 line that is right in itself. Put after a wrong first line, it leaves
    // that first line as the only fault.
    const QByteArray good =
        u"一石二鳥\t3\t2\t1\t0\t0\t0\t2026-12-01\t2026-12-17\t2\t2026-12-18\t0\t10:00:00\n"_s
            .toUtf8();
    // Counts and days as the first version wrote them: the second reads them the same way.
    const auto line = [](const QString& s) { return kHeaderOfVersion1 + s.toUtf8() + '\n'; };
    const auto line2 = [](const QString& s) { return kHeader + s.toUtf8() + '\n'; };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign first line") << "record\n" + good;
    QTest::newRow("version 0") << "kuminarabe jukugocho 0\n" + good;
    QTest::newRow("no version") << "kuminarabe jukugocho \n" + good;
    // The last eight bytes are "0:00:00" and the line end, so the line stops after "\t1": every
    // field is there, but the time is cut short.
    QTest::newRow("cut in a line") << kHeader + good.left(good.size() - 8);
    // E4 B8 begins a three-byte UTF-8 character, and the tab comes where its third byte should be.
    QTest::newRow("bad UTF-8") << kHeader + QByteArray("\xE4\xB8\t3\t2\t1\t0\t0\t0\t\t\n");
    QTest::newRow("idiom of three") << line(u"一石二\t1\t1\t0\t0\t0\t0\t\t"_s);
    QTest::newRow("idiom with a blank") << line(u"一石 鳥\t1\t1\t0\t0\t0\t0\t\t"_s);
    QTest::newRow("negative") << line(u"一石二鳥\t-1\t0\t0\t0\t0\t0\t\t"_s);
    QTest::newRow("signed") << line(u"一石二鳥\t+1\t1\t0\t0\t0\t0\t\t"_s);
    QTest::newRow("full-width digit") << line(u"一石二鳥\t１\t1\t0\t0\t0\t0\t\t"_s);
    // Ten digits, yet the value would still fit a 32-bit int: the limit is on the length of the
    // number, not on overflow.
    QTest::newRow("too many digits") << line(u"一石二鳥\t1000000000\t0\t0\t0\t0\t0\t\t"_s);
    // One right and one missed make two judged, against a single play.
    QTest::newRow("more judged than played") << line(u"一石二鳥\t1\t1\t1\t0\t0\t0\t\t"_s);
    QTest::newRow("practice does not add up") << line(u"一石二鳥\t0\t0\t0\t1\t2\t0\t\t"_s);
    QTest::newRow("bad date") << line(u"一石二鳥\t1\t1\t0\t0\t0\t0\t2026-02-30\t2026-03-01"_s);
    QTest::newRow("loose date") << line(u"一石二鳥\t1\t1\t0\t0\t0\t0\t2026-2-1\t2026-03-01"_s);
    QTest::newRow("first after last")
        << line(u"一石二鳥\t1\t1\t0\t0\t0\t0\t2026-03-02\t2026-03-01"_s);
    QTest::newRow("one date only") << line(u"一石二鳥\t1\t1\t0\t0\t0\t0\t2026-03-02\t"_s);
    // The two lines agree in every field, and the repeated idiom is refused all the same.
    QTest::newRow("twice") << kHeader + good + good;
    // Ends with a tab so that each row below can add its own schedule and time. Chopping that tab
    // off leaves the nine fields that are enough for version 1 but not for version 2.
    const QString met = u"一石二鳥\t1\t1\t0\t0\t0\t0\t2026-12-01\t2026-12-17\t"_s;
    QTest::newRow("version 2 without the schedule") << line2(met.chopped(1));
    QTest::newRow("box too high") << line2(met + u"6\t2026-12-18\t0\t"_s);
    QTest::newRow("box not a digit") << line2(met + u"a\t2026-12-18\t0\t"_s);
    // The value would be 2, a box that is accepted elsewhere; it is refused for its form, as the
    // writer puts down a single digit.
    QTest::newRow("box of two digits") << line2(met + u"02\t2026-12-18\t0\t"_s);
    QTest::newRow("scheduled without a due day") << line2(met + u"2\t\t0\t"_s);
    QTest::newRow("bad due day") << line2(met + u"2\t2026-13-01\t0\t"_s);
    // Box 0 means not scheduled, so a due day beside it contradicts it, just as a box without a
    // due day does above.
    QTest::newRow("due day without a box") << line2(met + u"0\t2026-12-18\t0\t"_s);
    QTest::newRow("learned neither 0 nor 1") << line2(met + u"2\t2026-12-18\t2\t"_s);
    QTest::newRow("learned, never met") << line2(u"一石二鳥\t0\t0\t0\t0\t0\t0\t\t\t0\t\t1\t"_s);
    QTest::newRow("scheduled, never met")
        << line2(u"一石二鳥\t0\t0\t0\t0\t0\t0\t\t\t1\t2026-12-18\t0\t"_s);
    QTest::newRow("bad time") << line2(met + u"2\t2026-12-18\t0\t24:00:00"_s);
    // The writer pads the hour to 09, so this text cannot be its own.
    QTest::newRow("loose time") << line2(met + u"2\t2026-12-18\t0\t9:05:07"_s);
    QTest::newRow("time without a day")
        << line2(u"一石二鳥\t1\t1\t0\t0\t0\t0\t\t\t0\t\t0\t10:00:00"_s);
  }
  void damage() {
    QFETCH(QByteArray, bytes);
    QCOMPARE(parseNotebook(bytes), std::nullopt);
  }

  void loadingFromTheFolder_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("status");
    // No file is made for this row, so its bytes go unused.
    QTest::newRow("missing") << QByteArray() << false << int(NotebookLoad::Status::Missing);
    QTest::newRow("whole") << notebookBytes(sample()) << true << int(NotebookLoad::Status::Read);
    QTest::newRow("damaged") << QByteArray("PK\x03\x04") << true
                             << int(NotebookLoad::Status::SetAside);
  }
  void loadingFromTheFolder() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(kNotebookFileName);
    if (exists) {
      // The inner scope closes the file, and so flushes it, before loadNotebook() opens the same
      // path.
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    }
    const NotebookLoad load = loadNotebook(dir.path());
    QCOMPARE(int(load.status), status);
    // Holds for all three rows: the path is either free, because nothing was there or the damaged
    // file was moved away, or holds a notebook that was read in full.
    QVERIFY(load.writable());
    if (status == int(NotebookLoad::Status::Read)) QCOMPARE(load.notebook, sample());
    if (status != int(NotebookLoad::Status::SetAside)) return;
    // Set aside whole, under a new name; a second damaged file takes the next name.
    QVERIFY(load.notebook.isEmpty());
    QCOMPARE(load.setAsideName, u"jukugocho.damaged.txt"_s);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(readFileBytes(dir.filePath(load.setAsideName)), std::optional(bytes));
    // The file set aside first is still in the folder, so its name is taken and the second has to
    // get the number 2. This QFile outlives the load below, hence the explicit close.
    QFile again(path);
    QVERIFY(again.open(QIODevice::WriteOnly));
    again.write("x");
    again.close();
    QCOMPARE(loadNotebook(dir.path()).setAsideName, u"jukugocho.damaged2.txt"_s);
  }

  // A file that cannot be read (here a folder in its place, which no account can read as a file)
  // is left where it is, and the notebook of this game is not saved over it.
  void anUnreadableFileIsLeftAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath(kNotebookFileName);
    // Makes the notebook's own path a folder with something inside, so the check at the end can
    // tell that it was neither moved nor emptied.
    QVERIFY(QDir().mkpath(path + u"/inside"_s));
    const NotebookLoad load = loadNotebook(dir.path());
    QCOMPARE(int(load.status), int(NotebookLoad::Status::Unusable));
    QVERIFY(!load.writable());
    QVERIFY(QFileInfo::exists(path + u"/inside"_s));
  }
};

QTEST_GUILESS_MAIN(NotebookFileTest)
#include "test_notebook_file.moc"
