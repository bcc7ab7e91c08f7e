#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "save/atomic_write.h"
#include "save/save_samples.h"

using namespace Qt::StringLiterals;

class TestAtomicWrite : public QObject {
  Q_OBJECT

 private slots:
  void writesANewFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"record1.dat"_s);
    const QByteArray bytes("\x00\x01\xFF", 3);
    QVERIFY(writeFileAtomically(path, bytes));
    QCOMPARE(readBytes(path), bytes);
  }

  void replacesAnExistingFileWholeAndLeavesNoTemporaryFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"seiseki.dat"_s);
    writeBytes(path, QByteArray(100, 'o'));
    QVERIFY(writeFileAtomically(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"seiseki.dat"_s});
  }

  void writesAnEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"e.txt"_s);
    writeBytes(path, "old");
    QVERIFY(writeFileAtomically(path, QByteArrayView()));
    QVERIFY(QFile::exists(path));
    QCOMPARE(readBytes(path), QByteArray());
  }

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
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dir.path(), writable); });

    QFile probe(dir.filePath(u"probe"_s));
    if (probe.open(QIODevice::WriteOnly)) {
      probe.close();
      probe.remove();
      QSKIP("the folder stays writable for this user (running as root?)");
    }
    QVERIFY(!writeFileAtomically(path, "new"));
    QCOMPARE(readBytes(path), QByteArray("old"));
  }
};

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "test_atomic_write.moc"
