/*
 * Checks that a file is replaced whole or left as it was, and that temporary files left by an
 * interrupted write are recognised and removed. Each test works in its own QTemporaryDir, prepares
 * it with writeBytes and inspects it with readBytes or a folder listing, so the result is judged
 * independently of the writer.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include "file/atomic_write.h"
#include "save/save_samples.h"

using namespace Qt::StringLiterals;

class TestAtomicWrite : public QObject {
  Q_OBJECT

 private slots:
  void writesANewFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"record1.dat"_s);
    // The explicit length is needed: the data begins with a zero byte, at which a plain C string
    // would end.
    const QByteArray bytes("\x00\x01\xFF", 3);
    QVERIFY(writeFileAtomically(path, bytes));
    QCOMPARE(readBytes(path), bytes);
  }

  void replacesAnExistingFileWholeAndLeavesNoTemporaryFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"seiseki.dat"_s);
    // The old content is longer than the new, so overwriting in place without cutting the file
    // would leave a visible tail.
    writeBytes(path, QByteArray(100, 'o'));
    QVERIFY(writeFileAtomically(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("new"));
    // Hidden files are listed too, since a temporary file may have a name starting with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"seiseki.dat"_s});
  }

  void writesAnEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"e.txt"_s);
    writeBytes(path, "old");
    QVERIFY(writeFileAtomically(path, QByteArrayView()));
    // readBytes gives an empty array for a missing file as well, so existence is checked
    // separately.
    QVERIFY(QFile::exists(path));
    QCOMPARE(readBytes(path), QByteArray());
  }

  // The writer must report failure for a missing folder and not create it.
  void failsInAMissingFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"gone/record1.dat"_s);
    QVERIFY(!writeFileAtomically(path, "x"));
    QVERIFY(!QFile::exists(path));
  }

  void failsOnAFolderInTheWay() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"record1.dat"_s));
    QVERIFY(!writeFileAtomically(dir.filePath(u"record1.dat"_s), "x"));
  }

  void failsInAReadOnlyFolderAndKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"record.txt"_s);
    writeBytes(path, "old");
    QFile::Permissions writable = QFile::permissions(dir.path());
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Declared after dir and therefore run before its destructor, which needs write permission to
    // delete the folder. It also covers the early returns of a failed check and of QSKIP.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dir.path(), writable); });

    // Permission bits do not stop a privileged user, so the test first tries whether creating a
    // file really fails.
    QFile probe(dir.filePath(u"probe"_s));
    if (probe.open(QIODevice::WriteOnly)) {
      probe.close();
      probe.remove();
      QSKIP("the folder stays writable for this user (running as root?)");
    }
    QVERIFY(!writeFileAtomically(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("old"));
  }

  // The writer's temporary file lives only while it writes; QSaveFile names it from the target as
  // QTemporaryFile does, so one made here has the name a kill leaves behind on this Qt.
  void removesTheTemporaryNamesQtGives() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"record1.dat"_s);
    writeBytes(path, "old");
    // Given a name without a placeholder, QTemporaryFile appends a dot and six random characters.
    // The name is final only once the file is open.
    QTemporaryFile temporary(path);
    QVERIFY(temporary.open());
    temporary.setAutoRemove(false);
    const QString name = QFileInfo(temporary.fileName()).fileName();
    QCOMPARE(removeLeftoversOfWrites(dir.path(), {u"record1.dat"_s}), QStringList{name});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"record1.dat"_s});
  }

  void removesOnlyLeftoversOfTheWrites() {
    QTemporaryDir dir;
    const QStringList written{u"record1.dat"_s, u"record3.ini"_s, u"NewTuikamondai.txt"_s};
    const QStringList leftovers{u"record1.dat.AbCdEf"_s, u"record3.ini.zzzzzz"_s,
                                u"NewTuikamondai.txt.QWERTY"_s};
    // These names bound the pattern: a written name, a dot and exactly six ASCII letters, with
    // case respected and nothing before or after. Five or seven letters, a digit, an accented
    // letter, another separator or a file the program does not write must all be left alone.
    const QStringList strangers{
        u"record1.dat"_s,         u"record1.dat.AbCdE"_s,     u"record1.dat.AbCdEfG"_s,
        u"record1.dat.AbC1Ef"_s,  u"record1.dat.AbCdÉf"_s,    u"record1.dat_AbCdEf"_s,
        u"Record1.dat.AbCdEf"_s,  u"my-record1.dat.AbCdEf"_s, u"record1.dat.bak"_s,
        u"seiseki.dat.AbCdEf"_s,  u"notes.txt.AbCdEf"_s,      u"record1.dat.AbCdEf.tmp"_s,
        u".record1.dat.AbCdEf"_s, u"record1.datAAbCdEf"_s};
    for (const QString& name : leftovers + strangers) writeBytes(dir.filePath(name), "x");
    // The name fits the pattern, but it is a folder, and only files may go.
    QVERIFY(QDir(dir.path()).mkdir(u"record3.ini.FolDer"_s));

    QStringList removed = removeLeftoversOfWrites(dir.path(), written);
    // The order in which names are reported is not part of the check, so both sides are sorted.
    removed.sort();
    QStringList expected = leftovers;
    expected.sort();
    QCOMPARE(removed, expected);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList kept = strangers;
    kept.sort();
    QCOMPARE(left, kept);
    QVERIFY(QFileInfo(dir.filePath(u"record3.ini.FolDer"_s)).isDir());
  }
};

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "test_atomic_write.moc"
