// The notebook's writes beside the game: the copy handed over is the one written, whatever the
// game changes next; an exit writes what is still waiting; a failed write is reported once.
#include <QtTest>

#include "notebook/notebook_store.h"
#include "notebook/notebook_writer.h"

using namespace Qt::StringLiterals;

namespace {

Notebook counted(int played) {
  Notebook nb;
  for (int i = 0; i < 500; ++i)
    nb[QString(QChar(0x4E00 + i)) + u"石二鳥"_s] = {
        {played, played, 0}, {}, QDate(2026, 12, 1), QDate(2026, 12, 17)};
  return nb;
}

}  // namespace

class NotebookWriterTest : public QObject {
  Q_OBJECT

 private slots:
  // Changed while (or before) it is written, the game's notebook does not reach into the write.
  void writesTheCopyHandedOver() {
    QTemporaryDir dir;
    NotebookWriter writer;
    Notebook nb = counted(1);
    writer.save(dir.path(), nb);
    nb = counted(2);
    nb[u"温故知新"_s] = {};
    writer.waitUntilWritten();
    QCOMPARE(loadNotebook(dir.path()).notebook, counted(1));
    QVERIFY(!writer.takeFailure());
  }

  // Handed over and then the game ends at once: the last notebook is the file's.
  void anExitWritesWhatIsWaiting() {
    QTemporaryDir dir;
    {
      NotebookWriter writer;
      for (int played = 1; played <= 5; ++played) writer.save(dir.path(), counted(played));
    }
    const NotebookLoad load = loadNotebook(dir.path());
    QCOMPARE(int(load.status), int(NotebookLoad::Status::Read));
    QCOMPARE(load.notebook, counted(5));
  }

  // A folder in the file's place takes no write: said once, and writing goes on once it is gone.
  void aFailureIsReportedOnce() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(u"jukugocho.txt"_s);
    QVERIFY(QDir().mkpath(blocker + u"/x"_s));
    NotebookWriter writer;
    writer.save(dir.path(), counted(1));
    QVERIFY(writer.takeFailure());
    QVERIFY(!writer.takeFailure());
    QVERIFY(QDir(blocker).removeRecursively());
    writer.save(dir.path(), counted(2));
    QVERIFY(!writer.takeFailure());
    QCOMPARE(loadNotebook(dir.path()).notebook, counted(2));
  }
};

QTEST_GUILESS_MAIN(NotebookWriterTest)
#include "test_notebook_writer.moc"
