// A crash or power cut in the middle of saving: a child process saves two games in turn, over and
// over, and is killed with SIGKILL at a random moment. Each of the four files must then be one of
// the versions the saves wrote, whole, and the game must resume from what is there. The same
// for 熟語帳's file, written alone.
//
// KUMINARABE_SAVE_KILLS sets the number of kills (a long run on demand).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <set>

#include "app/form1.h"
#include "notebook/notebook_store.h"
#include "notebook/notebook_writer.h"
#include "robustness/invariants.h"
#include "robustness/saved_state.h"
#include "support/fixtures.h"

namespace {

constexpr int kKills = 150;
constexpr int kLongestWaitUs = 20000;
constexpr int kLongestNotebookWaitUs = 100000;

int kills() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("KUMINARABE_SAVE_KILLS", &ok);
  return ok && n > 0 ? n : kKills;
}

// A saved game as saveGame takes it, owning its parts.
struct Saved {
  LoadedGame game;
  SaveInput input() const {
    return SaveInput{game.rec1, game.rec3, game.soundOn, game.idioms, game.seiseki};
  }
};

// Plays a game on fresh folders and closes it; `moves` decides how far it got.
Saved playAndSave(int stages, bool hint, int grade) {
  GameFolders folders;
  FakeHost host(static_cast<quint32>(stages * 10 + grade));
  folders.attach(host);
  TForm1 f(host);
  if (!f.FormCreate()) qFatal("the game did not start");
  for (int i = 0; i < 3; ++i) f.Timer1Timer();
  if (grade != 1) {
    f.ComboBoxKyuClosePopup(grade - 1);
  }
  for (int s = 0; s < stages; ++s) {
    for (int k = f.Level - 1; k >= 0; --k) f.PanelMojiClick(f.Ban.MovePanelNo[k]);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    f.BtnShutudaiClick();
  }
  if (hint) f.BtnHintClick();
  f.FormCloseQuery();
  return Saved{readSaved(folders.dataFolda)};
}

// A notebook of `idioms` made-up idioms; a large one takes long enough to write that kills land
// in the middle of it.
Notebook madeUpNotebook(int idioms, int played) {
  Notebook nb;
  for (int i = 0; i < idioms; ++i) {
    const QString idiom =
        QString(QChar(0x4E00 + i % 200)) + QChar(0x4E00 + i / 200) + QStringLiteral("之語");
    nb[idiom] = NotebookEntry{{played, played / 2, played - played / 2},
                              {1, 1, 0},
                              QDate(2026, 1, 1),
                              QDate(2026, 12, 17),
                              {1 + i % kReviewBoxes, QDate(2026, 12, 18 + i % 5), i % 7 == 0},
                              QTime(i % 24, i % 60, played)};
  }
  return nb;
}

using Versions = std::map<QString, std::set<QByteArray>>;

void remember(Versions& versions, const QString& folder) {
  for (const auto& [name, bytes] : savedFileBytes(folder)) versions[name].insert(bytes);
}

}  // namespace

class CrashDuringSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFileIsOldOrNewAndTheGameResumes() {
    // Two games that differ in every file: grade 1 at stage 1, grade 3 at stage 4 with a hint
    // (a longer history, so the key file grows and keeps stale keys when the short one is saved).
    const Saved a = playAndSave(0, false, 1);
    const Saved b = playAndSave(3, true, 3);
    QVERIFY(a.game.rec1.Level != b.game.rec1.Level);

    GameFolders folders;
    QDir().mkpath(folders.dataFolda);
    const QString folder = folders.dataFolda;
    QVERIFY(saveGame(folder, a.input()));

    // Every version each file takes when the saves alternate, found by doing it in this process.
    Versions versions;
    {
      GameFolders scratch;
      QDir().mkpath(scratch.dataFolda);
      QVERIFY(saveGame(scratch.dataFolda, a.input()));
      remember(versions, scratch.dataFolda);
      for (int i = 0; i < 4; ++i) {
        QVERIFY(saveGame(scratch.dataFolda, (i % 2 == 0 ? b : a).input()));
        remember(versions, scratch.dataFolda);
      }
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator rng(seed);
    int resumed = 0;
    int betweenFiles = 0;
    for (int kill = 0; kill < kills(); ++kill) {
      const pid_t child = fork();
      QVERIFY2(child >= 0, "fork");
      if (child == 0) {
        for (int i = 0;; ++i) saveGame(folder, (i % 2 == 0 ? b : a).input());
      }
      usleep(rng.bounded(kLongestWaitUs));
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      QVERIFY(WIFSIGNALED(status));

      const auto files = savedFileBytes(folder);
      const QString where = QStringLiteral("seed %1, kill %2").arg(seed).arg(kill + 1);
      QVERIFY2(files.size() == 4, qPrintable(where + QStringLiteral(": a file is missing")));
      // Killed between two files of one save: the game record and the idiom texts differ in age.
      if ((files.at(QStringLiteral("record1.dat")) == toBytes(a.game.rec1)) !=
          (readSaved(folder).idioms.Mondai == a.game.idioms.Mondai))
        ++betweenFiles;
      for (const auto& [name, bytes] : files) {
        QVERIFY2(versions[name].count(bytes) == 1,
                 qPrintable(where + QStringLiteral(": %1 is neither old nor new").arg(name)));
      }

      FakeHost host(seed + static_cast<quint32>(kill));
      folders.attach(host);
      host.confirmAnswers = {true};
      TForm1 f(host);
      QVERIFY(f.FormCreate());
      for (int i = 0; i < 3; ++i) f.Timer1Timer();
      QVERIFY2(host.questions.size() == 1, qPrintable(where + QStringLiteral(": not offered")));
      ++resumed;
      const QStringList faults = boardViolations(f) + stateViolations(f, true) +
                                 differencesFromSaved(f, readSaved(folder), true);
      QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join(u'\n')));
      f.FormDestroy();  // no close request: the files stay as the kill left them
    }
    const QStringList leftOver = QDir(folder).entryList(QDir::Files);
    qInfo(
        "%d kills survived (%d between two files of a save), %d resumed, seed %u; left in the "
        "folder: %s",
        kills(), betweenFiles, resumed, seed, qPrintable(leftOver.join(u' ')));
  }

  void theNotebookIsOldOrNew() {
    const Notebook a = madeUpNotebook(20, 1);
    const Notebook b = madeUpNotebook(2'000, 3);
    GameFolders folders;
    QDir().mkpath(folders.dataFolda);
    const QString folder = folders.dataFolda;
    // Kills spread over a few writes of the larger one, so that they land in each part of a
    // write and leave the new notebook as well as the old; bounded, so that a slow build (the
    // sanitizers) still ends in time, then mostly with the old one.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(saveNotebook(folder, b));
    const int longestWaitUs = std::clamp(static_cast<int>(3 * timer.nsecsElapsed() / 1000),
                                         kLongestWaitUs, kLongestNotebookWaitUs);
    QVERIFY(saveNotebook(folder, a));

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator rng(seed);
    int sawB = 0;
    for (int kill = 0; kill < kills(); ++kill) {
      const pid_t child = fork();
      QVERIFY2(child >= 0, "fork");
      if (child == 0) {
        // The game's own way: written on the writer's thread, which the kill cuts wherever it is.
        NotebookWriter writer;
        for (int i = 0;; ++i) {
          writer.save(folder, i % 2 == 0 ? b : a);
          writer.waitUntilWritten();
        }
      }
      usleep(rng.bounded(longestWaitUs));
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      QVERIFY(WIFSIGNALED(status));

      const QString where = QStringLiteral("seed %1, kill %2").arg(seed).arg(kill + 1);
      const NotebookLoad load = loadNotebook(folder);
      QVERIFY2(load.status == NotebookLoad::Status::Read,
               qPrintable(where + QStringLiteral(": the notebook is not whole")));
      QVERIFY2(load.notebook == a || load.notebook == b,
               qPrintable(where + QStringLiteral(": neither old nor new")));
      sawB += load.notebook == b;
    }
    // The game that starts next reads it without a word.
    FakeHost host(seed);
    folders.attach(host);
    TForm1 f(host);
    QVERIFY(f.FormCreate());
    QCOMPARE(host.messages, QStringList{});
    QVERIFY(f.Jukugocho() == a || f.Jukugocho() == b);
    f.FormDestroy();
    qInfo("%d notebook kills survived (%d left the larger one), seed %u", kills(), sawB, seed);
  }
};

QTEST_GUILESS_MAIN(CrashDuringSaveTest)
#include "test_crash_during_save.moc"
