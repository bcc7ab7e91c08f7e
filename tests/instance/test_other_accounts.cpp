// The one-game channel against callers it must not serve: another account of the machine (a
// throw-away one, see second_account.h), and callers of the player's own account that hold or
// flood it. Real processes throughout: the stand-in for the game (probe/), the game itself, and a
// caller that plays the other side (caller/). Every wait is bounded.
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "qt/instance_channel.h"
#include "second_account.h"
#include "x_display.h"

using namespace Qt::StringLiterals;

namespace {

namespace channel = view::channel;

constexpr int kWaitMs = 15000;  // far above any answer; reached only when something is wrong
constexpr int kCallMs = static_cast<int>(channel::kCallTime.count());
// The game lets a held call go by the call's time; this is what it may take beyond that.
constexpr int kLetGoMs = 2000;
// "At once": well inside a call's time.
constexpr int kAtOnceMs = kCallMs / 2;
constexpr int kFlood = 2000;
const QString kMegabyte = u"1048576"_s;

const QString kLock = u"kuminarabe.lock"_s;
const QString kSavedGame = u"record1.dat"_s;

enum class Who { Player, Stranger };

int descriptorsOf(qint64 pid) {
  return static_cast<int>(
      QDir(u"/proc/%1/fd"_s.arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// What the caller printed for one call: reply=<line or none> sent=<bytes> ms=<time>.
struct CallResult {
  QString reply;
  qint64 sent = -1;
  int ms = -1;
};

CallResult parse(const QString& line) {
  CallResult r;
  for (const QString& field : line.split(u' ')) {
    const QString value = field.section(u'=', 1);
    if (field.startsWith(u"reply="_s)) r.reply = value;
    if (field.startsWith(u"sent="_s)) r.sent = value.toLongLong();
    if (field.startsWith(u"ms="_s)) r.ms = value.toInt();
  }
  return r;
}

}  // namespace

Q_DECLARE_METATYPE(Who)

class TestOtherAccounts : public QObject {
  Q_OBJECT

  std::unique_ptr<SecondAccount> stranger_;
  QString noStranger_;
  std::unique_ptr<QTemporaryDir> root_;
  std::vector<std::unique_ptr<QProcess>> processes_;
  std::unique_ptr<XDisplay> x_;  // after the processes, which may show windows on it

  QString home() const { return root_->filePath(u"home"_s); }
  QString folder() const { return home() + u"/Documents/ほしかげ舎/KuminarabeData"_s; }
  QString channelName() const { return channel::name(folder(), ::geteuid()); }

  QProcess& start(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    processes_.push_back(std::make_unique<QProcess>());
    QProcess& p = *processes_.back();
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p;
  }

  QString stateFile() const { return root_->filePath(u"state.json"_s); }

  QProcessEnvironment gameEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home());
    env.insert(u"XDG_CONFIG_HOME"_s, home() + u"/.config"_s);
    env.insert(u"KUMINARABE_STATE_FILE"_s, stateFile());
    return env;
  }

  QProcess& startGame(const QProcessEnvironment& env) {
    return start(QStringLiteral(KUMINARABE_GAME), {}, env);
  }

  QProcess& startProbe() {
    return start(QStringLiteral(KUMINARABE_PROBE), {folder()},
                 QProcessEnvironment::systemEnvironment());
  }

  QProcess& startCaller(Who who, const QStringList& args) {
    const QString caller = QStringLiteral(KUMINARABE_CALLER);
    if (who == Who::Player) return start(caller, args, QProcessEnvironment::systemEnvironment());
    const QStringList command = stranger_->commandAs(caller, args);
    return start(command.front(), command.mid(1), QProcessEnvironment::systemEnvironment());
  }

  // One call of the caller, to its end.
  CallResult call(Who who, const QString& what) {
    QProcess& caller = startCaller(who, {u"call"_s, channelName(), what});
    const QString line = nextLine(caller);
    exitCodeOf(caller);
    return parse(line);
  }

  // The next line the process prints; empty when none comes in time.
  static QString nextLine(QProcess& p, int waitMs = kWaitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (!p.canReadLine() && !deadline.hasExpired()) {
      if (!p.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))) &&
          p.state() == QProcess::NotRunning)
        break;
    }
    return QString::fromUtf8(p.readLine()).trimmed();
  }

  static int exitCodeOf(QProcess& p) {
    if (!p.waitForFinished(kWaitMs)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  }

  // The game's descriptors once it has finished starting: the same count for a second.
  static int settledDescriptorsOf(qint64 pid) {
    int count = descriptorsOf(pid);
    QDeadlineTimer steady(1000);
    const QDeadlineTimer deadline(kWaitMs);
    while (!steady.hasExpired() && !deadline.hasExpired()) {
      QTest::qWait(100);
      if (const int now = descriptorsOf(pid); now != count) {
        count = now;
        steady.setRemainingTime(1000);
      }
    }
    return count;
  }

  // The game ends the ordinary way and keeps the player's game.
  void endsAndSaves(QProcess& game) {
    QVERIFY(!QFile::exists(QDir(folder()).filePath(kSavedGame)));
    game.terminate();
    QCOMPARE(exitCodeOf(game), 0);
    QVERIFY2(QFile::exists(QDir(folder()).filePath(kSavedGame)),
             qPrintable(QDir(folder()).entryList(QDir::Files).join(u' ')));
  }

  // The title phase is over: the game plays, and saves when it ends.
  void waitUntilPlaying(const QString& stateFile) {
    const auto playing = [&] {
      QFile f(stateFile);
      if (!f.open(QIODevice::ReadOnly)) return false;
      const QJsonObject state = QJsonDocument::fromJson(f.readAll()).object();
      return state.value(u"enabled"_s).toObject().value(u"BtnShutudai"_s).toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(playing(), kWaitMs);
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<Who>();
    stranger_ = SecondAccount::create(noStranger_);
  }

  void cleanupTestCase() { stranger_.reset(); }

  void init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    // The stranger must be able to run the caller, not to read the player's files.
    QVERIFY(QDir().mkpath(folder()));
  }

  void cleanup() {
    for (auto& p : processes_) {
      if (p->state() == QProcess::NotRunning) continue;
      p->closeWriteChannel();
      p->kill();
      p->waitForFinished(kWaitMs);
    }
    processes_.clear();
    x_.reset();
    root_.reset();
  }

  void aCallGetsOnlyWhatItIsOwed_data() {
    QTest::addColumn<Who>("who");
    QTest::addColumn<QString>("what");  // raise, silent, or a number of bytes without a line end
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("closedAfterAtLeastMs");
    QTest::addColumn<int>("closedWithinMs");
    QTest::addColumn<bool>("cutShort");  // closed before the game took all that was sent
    QTest::addColumn<bool>("raised");

    const int anyMs = 0;
    // A timer may fire a little early; a call's time is never much shorter than meant.
    const int aCallsTime = kCallMs * 9 / 10;
    QTest::newRow("the player's raise")
        << Who::Player << u"raise"_s << u"raised"_s << anyMs << kAtOnceMs << false << true;
    QTest::newRow("a stranger's raise")
        << Who::Stranger << u"raise"_s << u"none"_s << anyMs << kAtOnceMs << false << false;
    QTest::newRow("the player, silent") << Who::Player << u"silent"_s << u"none"_s << aCallsTime
                                        << kCallMs + kLetGoMs << false << false;
    QTest::newRow("a stranger, silent")
        << Who::Stranger << u"silent"_s << u"none"_s << anyMs << kAtOnceMs << false << false;
    QTest::newRow("the player, a line too long")
        << Who::Player << u"64"_s << u"none"_s << anyMs << kAtOnceMs << false << false;
    QTest::newRow("the player, a megabyte")
        << Who::Player << kMegabyte << u"none"_s << anyMs << kAtOnceMs << true << false;
    QTest::newRow("a stranger, a megabyte")
        << Who::Stranger << kMegabyte << u"none"_s << anyMs << kAtOnceMs << true << false;
  }

  void aCallGetsOnlyWhatItIsOwed() {
    QFETCH(Who, who);
    QFETCH(QString, what);
    QFETCH(QString, reply);
    QFETCH(int, closedAfterAtLeastMs);
    QFETCH(int, closedWithinMs);
    QFETCH(bool, cutShort);
    QFETCH(bool, raised);
    if (who == Who::Stranger && !stranger_) QSKIP(qPrintable(noStranger_));
    QProcess& game = startProbe();
    QCOMPARE(nextLine(game), u"ours"_s);

    const CallResult r = call(who, what);
    QCOMPARE(r.reply, reply);
    QVERIFY2(r.ms >= closedAfterAtLeastMs && r.ms <= closedWithinMs,
             qPrintable(u"closed after %1 ms"_s.arg(r.ms)));
    if (cutShort) QCOMPARE_LT(r.sent, what.toLongLong());

    // The player's own raise afterwards: the game raised for it, and for nothing before it
    // unless that was owed.
    QCOMPARE(call(Who::Player, u"raise"_s).reply, u"raised"_s);
    QCOMPARE(nextLine(game), u"raise"_s);
    if (raised) QCOMPARE(nextLine(game), u"raise"_s);
    game.waitForReadyRead(kAtOnceMs);
    QCOMPARE(game.readAll(), QByteArray());
  }

  void aFloodOfHeldCallsIsLetGo_data() {
    QTest::addColumn<Who>("who");
    QTest::newRow("by a stranger") << Who::Stranger;
    QTest::newRow("by the player") << Who::Player;
  }

  void aFloodOfHeldCallsIsLetGo() {
    QFETCH(Who, who);
    if (who == Who::Stranger && !stranger_) QSKIP(qPrintable(noStranger_));
    QProcess& game = startGame(gameEnvironment());
    waitUntilPlaying(stateFile());
    const int baseline = settledDescriptorsOf(game.processId());

    QProcess& flood = startCaller(who, {u"hold"_s, channelName(), QString::number(kFlood)});
    QCOMPARE(nextLine(flood, kWaitMs * 4), u"held %1"_s.arg(kFlood));
    QTRY_VERIFY_WITH_TIMEOUT(descriptorsOf(game.processId()) <= baseline, kCallMs + kLetGoMs);

    // The flood still holds its end: saving at the end must not be short of anything.
    QCOMPARE(flood.state(), QProcess::Running);
    endsAndSaves(game);
    flood.closeWriteChannel();
    QCOMPARE(exitCodeOf(flood), 0);
  }

  void aSquatterCannotSilenceTheGame_data() {
    QTest::addColumn<Who>("squatter");
    QTest::addColumn<bool>("onTheName");
    QTest::addColumn<bool>("onTheOlderName");  // the one of versions before the account was in it
    QTest::addColumn<bool>("holdsTheLock");    // a game of an older version
    QTest::addColumn<QString>("secondStart");
    QTest::addColumn<bool>("squatterAsked");

    QTest::newRow("a stranger on the name")
        << Who::Stranger << true << false << false << u"in-use"_s << false;
    QTest::newRow("a stranger on both names")
        << Who::Stranger << true << true << false << u"in-use"_s << false;
    QTest::newRow("a stranger on the older name")
        << Who::Stranger << false << true << false << u"handed-over"_s << false;
    QTest::newRow("an older game of the player")
        << Who::Player << false << true << true << u"handed-over"_s << true;
  }

  void aSquatterCannotSilenceTheGame() {
    QFETCH(Who, squatter);
    QFETCH(bool, onTheName);
    QFETCH(bool, onTheOlderName);
    QFETCH(bool, holdsTheLock);
    QFETCH(QString, secondStart);
    QFETCH(bool, squatterAsked);
    if (squatter == Who::Stranger && !stranger_) QSKIP(qPrintable(noStranger_));
    QStringList args{u"squat"_s};
    if (holdsTheLock) args << u"--lock"_s << QDir(folder()).filePath(kLock);
    if (onTheName) args << channelName();
    if (onTheOlderName) args << channel::legacyName(folder());
    QProcess& squat = startCaller(squatter, args);
    QCOMPARE(nextLine(squat), u"squatting"_s);
    QProcess* first = holdsTheLock ? nullptr : &startProbe();
    if (first) QCOMPARE(nextLine(*first), u"ours"_s);

    QProcess& second = startProbe();
    QCOMPARE(nextLine(second), secondStart);
    QCOMPARE(exitCodeOf(second), secondStart == u"handed-over"_s ? 0 : 1);
    if (first && secondStart == u"handed-over"_s) QCOMPARE(nextLine(*first), u"raise"_s);

    squat.closeWriteChannel();
    QCOMPARE(exitCodeOf(squat), 0);
    QCOMPARE(squat.readAll().contains("asked"), squatterAsked);
  }

  // Where the player sees it: a stranger's raise leaves the window where the desktop has it, the
  // player's own brings it to the top.
  void onlyThePlayerBringsTheWindowForward_data() {
    QTest::addColumn<Who>("who");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("a stranger") << Who::Stranger << false;
    QTest::newRow("the player") << Who::Player << true;
  }

  void onlyThePlayerBringsTheWindowForward() {
    QFETCH(Who, who);
    QFETCH(bool, onTop);
    if (who == Who::Stranger && !stranger_) QSKIP(qPrintable(noStranger_));
    QString noDisplay;
    x_ = XDisplay::start(noDisplay);
    if (!x_) QSKIP(qPrintable(noDisplay));
    const XDisplay* x = x_.get();
    QProcess& game = startGame(x->environment(gameEnvironment()));
    const qulonglong window = x->windowOf(game.processId());
    QVERIFY(window != 0);
    // Another window over it: a second game of its own folder.
    QProcessEnvironment other = x->environment(gameEnvironment());
    const QString otherHome = root_->filePath(u"other"_s);
    other.insert(u"HOME"_s, otherHome);
    other.insert(u"XDG_CONFIG_HOME"_s, otherHome + u"/.config"_s);
    other.remove(u"KUMINARABE_STATE_FILE"_s);
    QProcess& cover = startGame(other);
    const qulonglong over = x->windowOf(cover.processId());
    QVERIFY(over != 0);
    const auto below = [&] {
      const QList<qulonglong> order = x->stacking();
      return order.indexOf(window) >= 0 && order.indexOf(window) < order.indexOf(over);
    };
    QVERIFY(below());
    const qulonglong focus = x->focus();

    QCOMPARE(call(who, u"raise"_s).reply, onTop ? u"raised"_s : u"none"_s);
    if (onTop) {
      QTRY_VERIFY_WITH_TIMEOUT(!below(), kWaitMs);
    } else {
      QTest::qWait(kAtOnceMs);  // what a raise would take to show
      QVERIFY(below());
      QCOMPARE(x->focus(), focus);
    }
  }

  // The squatted player's second start says the folder is in use and ends when told; the first
  // plays on and saves at its end.
  void aSquattedPlayerIsToldAndKeepsTheGame() {
    if (!stranger_) QSKIP(qPrintable(noStranger_));
    QString noDisplay;
    x_ = XDisplay::start(noDisplay);
    if (!x_) QSKIP(qPrintable(noDisplay));
    const XDisplay* x = x_.get();
    QProcess& squat = startCaller(Who::Stranger, {u"squat"_s, channelName()});
    QCOMPARE(nextLine(squat), u"squatting"_s);
    const QProcessEnvironment env = x->environment(gameEnvironment());
    QProcess& first = startGame(env);
    QVERIFY(x->windowOf(first.processId()) != 0);
    waitUntilPlaying(stateFile());

    QProcess& second = startGame(env);
    const qulonglong message = x->windowOf(second.processId());
    QVERIFY(message != 0);
    x->pressKey(message, u"Return"_s);
    QCOMPARE(exitCodeOf(second), 1);

    QCOMPARE(first.state(), QProcess::Running);
    endsAndSaves(first);
    squat.closeWriteChannel();
    QCOMPARE(exitCodeOf(squat), 0);
    QVERIFY(!squat.readAll().contains("asked"));
  }
};

QTEST_GUILESS_MAIN(TestOtherAccounts)
#include "test_other_accounts.moc"
