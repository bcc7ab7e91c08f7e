// A random player at the real main window, through Qt's own delivery of mouse, wheel and key
// events, into the open drop-down, the message boxes and the secondary window, with ticks
// between; the oracle of random/window_oracle.h checks the game after every input.
//
// KUMINARABE_RANDOM_WINDOW_SEED plays that seed alone (to replay a failure), or the seeds of a
// range such as 101-140 one after another (a deep run);
// KUMINARABE_RANDOM_WINDOW_EVENTS sets the inputs per seed (a deep run on demand).
#include <QElapsedTimer>
#include <QtTest>

#include "random/window_player.h"

namespace {

constexpr int kEventsPerSeed = 500;

int eventsPerSeed() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("KUMINARABE_RANDOM_WINDOW_EVENTS", &ok);
  return ok && n > 0 ? n : kEventsPerSeed;
}

}  // namespace

class RandomWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRuleHoldsAfterEveryInput_data() {
    QTest::addColumn<quint32>("seed");
    const QStringList chosen = qEnvironmentVariable("KUMINARABE_RANDOM_WINDOW_SEED").split(u'-');
    bool firstOk = false, lastOk = false;
    const uint first = chosen.value(0).toUInt(&firstOk);
    const uint last = chosen.size() == 2 ? chosen[1].toUInt(&lastOk) : first;
    if (firstOk && (chosen.size() == 1 || lastOk)) {
      for (uint seed = first; seed <= last; ++seed) QTest::addRow("seed %u", seed) << quint32(seed);
      return;
    }
    for (quint32 seed : {1u, 2u, 3u, 4u, 20261220u}) QTest::addRow("seed %u", seed) << seed;
  }
  void everyRuleHoldsAfterEveryInput() {
    QFETCH(quint32, seed);
    QElapsedTimer clock;
    clock.start();
    WindowPlayer player(seed);
    const QString fault = player.play(eventsPerSeed());
    const WindowPlayer::Stats& s = player.stats();
    const WindowOracle::Seen& seen = player.oracle().seen();
    qInfo(
        "seed %u: %d inputs in %lld ms (%d inside pumps and boxes): %d ticks, %d clicks, "
        "%d keys (%d of them Enter at once), %d errands, %d wheel turns, %d pointer moves, "
        "%d boxes and windows (%d closed for the player), %d restarts, %d resizes, %d zoom and "
        "full-screen keys, %d texts typed; %d results shown, %d games cleared; 熟語帳 opened %d "
        "times, %d reviews started from it, %d 覚えた boxes clicked",
        seed, s.events, static_cast<long long>(clock.elapsed()), s.nested, s.ticks, s.clicks,
        s.keys, s.impatient, s.errands, s.wheels, s.moves, s.boxes, s.forcedCloses, s.restarts,
        s.resizes, s.windowKeys, s.typed, seen.pictures, seen.gameClears,
        player.oracle().notebook().pagesOpened(), player.oracle().notebook().practicesStarted(),
        player.oracle().notebook().learnedMarks());
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
  }
};

QTEST_MAIN(RandomWindowTest)
#include "test_random_window.moc"
