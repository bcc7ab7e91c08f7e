// Thousands of random events through the main window's handlers, with the rules of the game state,
// the table of enabled controls, the move counts and the saved files checked after each one.
//
// KUMINARABE_RANDOM_PLAY_EVENTS sets the events per seed (a long run on demand);
// KUMINARABE_RANDOM_PLAY_SEED plays that seed alone (to replay a failure).
#include <QtTest>

#include "robustness/random_player.h"

namespace {

constexpr int kEventsPerSeed = 1500;

int eventsPerSeed() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("KUMINARABE_RANDOM_PLAY_EVENTS", &ok);
  return ok && n > 0 ? n : kEventsPerSeed;
}

}  // namespace

class RandomPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRuleHoldsAfterEveryEvent_data() {
    QTest::addColumn<quint32>("seed");
    bool ok = false;
    const uint chosen = qEnvironmentVariable("KUMINARABE_RANDOM_PLAY_SEED").toUInt(&ok);
    if (ok) {
      QTest::addRow("seed %u", chosen) << quint32(chosen);
      return;
    }
    for (quint32 seed : {1u, 2u, 3u, 20261215u}) QTest::addRow("seed %u", seed) << seed;
  }
  void everyRuleHoldsAfterEveryEvent() {
    QFETCH(quint32, seed);
    RandomPlayer player(seed);
    const QString fault = player.play(eventsPerSeed());
    const RandomPlayer::Stats& s = player.stats();
    qInfo(
        "seed %u: %d events (%d inside pumps, boxes and windows), %d slides, %d judged, "
        "%d stages cleared, %d games cleared, %d practice questions, %d replays, %d restarts, "
        "%d resumed, %d idiom files saved, %d times the folder broke",
        seed, s.events, s.nested, s.slides, s.judged, s.stagesCleared, s.gameClears,
        s.practiceQuestions, s.replays, s.restarts, s.resumed, s.editorSaves, s.foldersBroken);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
  }
};

QTEST_GUILESS_MAIN(RandomPlayTest)
#include "test_random_play.moc"
