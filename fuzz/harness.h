#pragma once
// What the fuzz targets share: a program folder and a Documents folder made once per process, the
// saved files of a game to put beside a fuzzed one, and a short game played on them with the
// game's rules checked after every step. A broken rule aborts, so libFuzzer keeps the input.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "app/form1.h"
#include "support/fake_host.h"
#include "support/fixtures.h"

namespace fuzz {

// Stops the run with `faults` and what was being done when any rule is broken.
void require(const QStringList& faults, const char* during);
void require(bool ok, const char* what);

QByteArray bytesOf(QByteArrayView data);

// The folders of one process; every input starts from an empty per-user folder.
GameFolders& folders();
void clearUserFolder();
void writeUserFiles(const std::map<QString, QByteArray>& files);

// Saved files of a question being solved at grade 1, stage 1, with a history of `level` moves
// (entries in range; keys missing from the file read as 0), 12 idiom lines and no achievements:
// the companions of a fuzzed file.
QByteArray companionRecord1(int level);
QByteArray companionRecord3(int level);
QByteArray companionIdioms();

struct Run {
  FakeHost host;
  std::unique_ptr<TForm1> form;
  bool offered = false;
};

// Starts the game, answers Yes to the offer to resume, runs the title phase and checks the board
// and the state. false when the game did not start (it must have said why).
bool startAndResume(Run& run);

// Plays on from where the game stands, checking after every step: a hint, slides, the drop, the
// answer replay and its stop, a new question, the results and help windows; then closes the window
// and checks that what it saved is whole and trusted.
// `atClose`, when given, sees the game once it has closed, before it is let go.
void playOnAndClose(Run& run, const std::function<void(const TForm1&)>& atClose = {});

// The checks after every step.
void checkGame(const TForm1& f, const char* during);

}  // namespace fuzz
