// One game per per-user folder, with real processes: a stand-in that only claims the folder (see
// probe/instance_probe.cpp) and, once, the game itself. Every wait is bounded.
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 15000;  // far above any answer; reached only when something is wrong

const QString kLock = u"kuminarabe.lock"_s;

// Name, size and time of every file: what a later start must leave as it is.
QStringList snapshot(const QString& folder) {
  QStringList out;
  // Hidden files count too, and the fixed order by name lets two snapshots be compared as plain
  // lists. The time in milliseconds shows a rewrite that left the size alone.
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    out << u"%1 %2 %3"_s.arg(f.fileName()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
  }
  return out;
}

// A failed QVERIFY marks the test as failed but returns only from this helper; the caller runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

// Each test gets an empty temporary folder and its own list of child processes. Tests start probes
// on that folder and judge them by the lines they print, their exit codes and the files they
// leave. The probe exits with 0 after handing over and 1 when the folder is in use; one that got
// the folder keeps running.
class TestSingleInstance : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> root_;
  // Held by pointer, so the references that start() hands out stay valid when the vector grows.
  std::vector<std::unique_ptr<QProcess>> processes_;

  QString folder() const { return root_->filePath(u"KuminarabeData"_s); }

  QProcess& startProbe() {
    return start(QStringLiteral(KUMINARABE_PROBE), {folder()},
                 QProcessEnvironment::systemEnvironment());
  }

  QProcess& start(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    processes_.push_back(std::make_unique<QProcess>());
    QProcess& p = *processes_.back();
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p;
  }

  // The next line the process prints; empty when none comes in time.
  static QString nextLine(QProcess& p) {
    const QDeadlineTimer deadline(kWaitMs);
    // Output may arrive in pieces, so it waits until a whole line is there. Lines printed before
    // the process ended can still be read, which is why tests may ask for the exit code first.
    while (!p.canReadLine() && !deadline.hasExpired()) {
      if (!p.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))) &&
          p.state() == QProcess::NotRunning)
        break;
    }
    return QString::fromUtf8(p.readLine()).trimmed();
  }

  // -1 means still running after the wait, -2 a crash; neither can be mistaken for the 0 or 1 that
  // tests expect.
  static int exitCodeOf(QProcess& p) {
    if (!p.waitForFinished(kWaitMs)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

 private slots:
  void init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
  }

  void cleanup() {
    for (auto& p : processes_) {
      if (p->state() == QProcess::NotRunning) continue;
      ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
      p->kill();
      p->waitForFinished(kWaitMs);
    }
    // The processes go before the folder, so none is still using it while it is deleted.
    processes_.clear();
    root_.reset();
  }

  void aSecondStartRaisesTheFirstAndTouchesNothing() {
    QProcess& first = startProbe();
    QCOMPARE(nextLine(first), u"ours"_s);
    // A game may stay open for days: an old lock of a live process still holds.
    QFile lock(QDir(folder()).filePath(kLock));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                             QFileDevice::FileModificationTime));
    lock.close();
    writeFile(QDir(folder()).filePath(u"record1.dat"_s), "saved");
    // Taken after the lock was aged, so a second start that refreshed or replaced the lock would
    // change the snapshot, as would one that touched the saved game.
    const QStringList before = snapshot(folder());

    QProcess& second = startProbe();
    QCOMPARE(exitCodeOf(second), 0);
    QCOMPARE(nextLine(second), u"handed-over"_s);
    QCOMPARE(nextLine(first), u"raise"_s);
    QCOMPARE(snapshot(folder()), before);
    QCOMPARE(first.state(), QProcess::Running);
  }

  void theLockOfAKilledFirstIsTakenOver() {
    QProcess& first = startProbe();
    QCOMPARE(nextLine(first), u"ours"_s);
    first.kill();  // SIGKILL: the lock file stays behind
    QVERIFY(first.waitForFinished(kWaitMs));
    QVERIFY(QFile::exists(QDir(folder()).filePath(kLock)));

    QProcess& second = startProbe();
    QCOMPARE(nextLine(second), u"ours"_s);
    // The third start shows that the new holder also answers calls, not merely that it took the
    // lock.
    QProcess& third = startProbe();
    QCOMPARE(exitCodeOf(third), 0);
    QCOMPARE(nextLine(second), u"raise"_s);
  }

  void aFirstThatDoesNotAnswerIsReported() {
    QProcess& first = startProbe();
    QCOMPARE(nextLine(first), u"ours"_s);
    // A stopped process is still alive, so its lock is not a leftover, yet it cannot answer the
    // second start.
    QCOMPARE(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);
    const QStringList before = snapshot(folder());

    QProcess& second = startProbe();
    QCOMPARE(exitCodeOf(second), 1);
    QCOMPARE(nextLine(second), u"in-use"_s);
    QCOMPARE(snapshot(folder()), before);

    // Once it answers again it is found as ever.
    QCOMPARE(::kill(static_cast<pid_t>(first.processId()), SIGCONT), 0);
    QProcess& third = startProbe();
    // 0 means handed over. Had the third start taken the folder itself, it would keep running and
    // this would give -1.
    QCOMPARE(exitCodeOf(third), 0);
  }

  void theHolderRemovesOnlyLeftoversOfKilledSaves() {
    QVERIFY(QDir().mkpath(folder()));
    // A leftover is the name of a known save file, a dot and exactly six letters.
    const QStringList leftovers{u"record1.dat.AbCdEf"_s, u"record3.ini.QwErTy"_s,
                                u"record.txt.zzzzzz"_s, u"seiseki.dat.ABCDEF"_s,
                                u"NewTuikamondai.txt.xYzabc"_s};
    // Each of these misses that pattern: no ending at all, a digit in the ending, seven letters, a
    // longer name in front, a file name outside the known ones, and an ending of three letters.
    const QStringList strangers{u"record1.dat"_s,         u"record1.dat.AbCdE1"_s,
                                u"record1.dat.AbCdEfg"_s, u"my-seiseki.dat.AbCdEf"_s,
                                u"jukugo.txt.AbCdEf"_s,   u"record1.dat.bak"_s};
    for (const QString& name : leftovers + strangers) writeFile(QDir(folder()).filePath(name), "x");

    QProcess& first = startProbe();
    QCOMPARE(nextLine(first), u"ours"_s);
    QStringList expected = strangers;
    expected << kLock;
    // entryList() gives the names in order, so the list with the lock appended must be sorted as
    // well.
    expected.sort();
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

    // A later start does not clean: the holder may be saving that very moment.
    writeFile(QDir(folder()).filePath(u"seiseki.dat.LiVeSv"_s), "being written");
    // The file just written fits the leftover pattern, so it survives only if this start leaves
    // cleaning to the holder.
    QProcess& second = startProbe();
    QCOMPARE(exitCodeOf(second), 0);
    QVERIFY(QFile::exists(QDir(folder()).filePath(u"seiseki.dat.LiVeSv"_s)));
  }

  void racingStartsShareOneGame() {
    constexpr int kStarts = 4;
    std::vector<QProcess*> racers;
    for (int i = 0; i < kStarts; ++i) racers.push_back(&startProbe());
    int ours = 0;
    QProcess* holder = nullptr;
    for (QProcess* p : racers) {
      // Any of the four may win, so the order of starting says nothing about who holds the folder.
      const QString line = nextLine(*p);
      if (line == u"ours"_s) {
        ++ours;
        holder = p;
      } else {
        QCOMPARE(line, u"handed-over"_s);
        QCOMPARE(exitCodeOf(*p), 0);
      }
    }
    // Must come before the loop below: with no winner, holder would still be null.
    QCOMPARE(ours, 1);
    // One raise for each start that handed over: 4 - 1 = 3.
    for (int i = 1; i < kStarts; ++i) QCOMPARE(nextLine(*holder), u"raise"_s);
  }

  // The game itself: its second start finds the first through the same folder rule and leaves.
  void theGameStartsOnce() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = root_->filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home));
    env.insert(u"HOME"_s, home);
    // An inherited value would still point to the settings of the account that runs the tests.
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QString lock = home + u"/Documents/ほしかげ舎/KuminarabeData/"_s + kLock;

    QProcess& first = start(QStringLiteral(KUMINARABE_GAME), {}, env);
    QVERIFY(first.waitForStarted(kWaitMs));
    // A started process has not necessarily claimed its folder. Without this wait the second game
    // could win the lock and stay open, and the exit code check would fail.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), kWaitMs);
    QProcess& second = start(QStringLiteral(KUMINARABE_GAME), {}, env);
    QCOMPARE(exitCodeOf(second), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();  // closes the window the ordinary way
    QCOMPARE(exitCodeOf(first), 0);
    // An ordinary end removes the lock, unlike the kill in theLockOfAKilledFirstIsTakenOver().
    QVERIFY(!QFile::exists(lock));
  }
};

// The test itself opens no window, so it runs without a display; the game gets the offscreen
// platform through its environment.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
