/*
 * Sets up the folders one fuzzing process works in, builds plausible saved files to stand beside a
 * fuzzed one, and drives a short scripted game over them. A target fills the user folder first,
 * then passes one Run to startAndResume and, if that succeeds, to playOnAndClose. The first
 * creates the form in it and the second destroys it, so a Run serves a single game. Broken rules
 * end in require, which prints them and aborts.
 */
#include "fuzz/harness.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "pool/idiom_list.h"
#include "robustness/invariants.h"
#include "robustness/saved_state.h"
#include "save/records.h"
#include "text/ansi_codec.h"
#include "text/key_file.h"
#include "text/line_split.h"
#include "text/text_file.h"

namespace fuzz {

namespace {

// Saves write through to the disk; a folder in memory keeps the runs fast where there is one.
void preferMemoryFolders() {
  // A TMPDIR set by the caller wins; the memory folder is chosen only when the variable is empty.
  if (QFileInfo(QStringLiteral("/dev/shm")).isWritable() && qEnvironmentVariableIsEmpty("TMPDIR"))
    qputenv("TMPDIR", "/dev/shm");
}

// Serves both as the number of the tile held off the board and as the empty cell it belongs in.
constexpr int kWaitingTile = 15;

}  // namespace

void require(const QStringList& faults, const char* during) {
  if (faults.isEmpty()) return;
  std::fprintf(stderr, "broken rule %s:\n  %s\n", during,
               qPrintable(faults.join(QStringLiteral("\n  "))));
  std::abort();
}

// Wraps the failed condition as a one-entry fault list, so both overloads print and abort in one
// place.
void require(bool ok, const char* what) {
  if (!ok) require(QStringList{QString::fromUtf8(what)}, "");
}

QByteArray bytesOf(QByteArrayView data) {
  return data.toByteArray();
}

// The first call builds the folders and then shortens the idiom list inside them; later calls
// return the same object. The order of the two statics matters, because the second writes through
// the first.
GameFolders& folders() {
  struct InMemory {
    InMemory() { preferMemoryFolders(); }
  };
  struct Made : InMemory {  // the base first: the folders are made where it says
    GameFolders folders;
  };
  static Made made;  // removed when the process ends
  // Forty idioms of the shipped list are enough to play on, and a start reads them faster.
  static const bool shortList = [] {
    const QString list = made.folders.dataFile(QStringLiteral("jukugo.txt"));
    // An idiom takes three lines, so forty of them are the first 120 lines.
    const QStringList lines = readUtf8Lines(list).value_or(QStringList()).mid(0, 3 * 40);
    made.folders.writeData(QStringLiteral("jukugo.txt"), joinWithCrLf(lines).toUtf8());
    return true;
  }();
  Q_UNUSED(shortList);
  return made.folders;
}

void clearUserFolder() {
  QDir(folders().dataFolda).removeRecursively();
  QDir().mkpath(folders().dataFolda);
}

void writeUserFiles(const std::map<QString, QByteArray>& files) {
  clearUserFolder();
  for (const auto& [name, bytes] : files) folders().writeUser(name, bytes);
}

// Cells 0 to 14 hold the tile of their own number and cell 15 holds -1, so the board stands solved
// except for the waiting tile.
QByteArray companionRecord1(int level) {
  TDataRec1 rec;
  rec.Stage = 1;
  rec.Level = level;
  rec.Kaitothu = true;
  rec.Kyu = 1;
  for (int c = 0; c < 16; ++c) rec.PanelNo[c] = c == kWaitingTile ? -1 : c;
  rec.OutPanelNo = kWaitingTile;
  rec.SpaceNo = kWaitingTile;
  rec.HighScore = {200, 350, 550, 800};
  rec.ShutudaiPanelNo = rec.PanelNo;
  rec.ShutudaiNo = {0, 1, 2, 3};
  return toBytes(rec);
}

// Tiles cycle through 0 to 14, never the waiting 15, and spaces stay within 0 to 15. Move 5, for
// example, is tile 5 with space 35 % 16 = 3.
QByteArray companionRecord3(int level) {
  KeyFile keys = KeyFile::fromBytes({});
  for (int k = 0; k < level; ++k) {
    keys.writeInteger(QStringLiteral("MovePanelNo"), QString::number(k), k % 15);
    keys.writeInteger(QStringLiteral("OldSpaceNo"), QString::number(k), (7 * k) % 16);
  }
  keys.writeInteger(QStringLiteral("Sound"), QStringLiteral("Use"), 1);
  return keys.toBytes();
}

QByteArray companionIdioms() {
  const IdiomList pool =
      parseJukugo(readUtf8Lines(folders().dataFile(QStringLiteral("jukugo.txt"))).value());
  QStringList lines;
  for (int i = 0; i < 4; ++i) lines << pool.jukugo[i] << pool.imi[i] << pool.yomi[i];
  return encodeAnsi(joinWithCrLf(lines)).bytes;
}

void checkGame(const TForm1& f, const char* during) {
  require(boardViolations(f) + stateViolations(f, true) + enabledViolations(f, PlayContext{}),
          during);
}

bool startAndResume(Run& run) {
  folders().attach(run.host);
  run.form = std::make_unique<TForm1>(run.host);
  // On failure the form is released, so run.form is null whenever this returns false.
  if (!run.form->FormCreate()) {
    require(!run.host.messages.isEmpty(), "a game that cannot start says why");
    run.form.reset();
    return false;
  }
  // The Yes has to be in place before the ticks below; `offered` then records whether the host has
  // been asked anything by the end of them.
  run.host.confirmAnswers = {true};
  for (int i = 0; i < 3; ++i) run.form->Timer1Timer();
  run.offered = !run.host.questions.isEmpty();
  checkGame(*run.form, "after resuming");
  return true;
}

void playOnAndClose(Run& run, const std::function<void(const TForm1&)>& atClose) {
  TForm1& f = *run.form;
  // Checks the whole game right after the action and names the step in the fault, so a broken rule
  // points at the move that caused it.
  const auto step = [&](const char* what, auto&& action) {
    action();
    checkGame(f, what);
  };
  // Clicks the first tile that can move, trying the directions in a fixed order, so the same input
  // replays the same way.
  const auto slide = [&] {
    for (Direction d : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
      const int tile = tileFor(f.Ban, d);
      if (tile >= 0) {
        f.PanelMojiClick(tile);
        return;
      }
    }
  };
  step("ticks", [&] { f.Timer1Timer(); });
  // The fuzzed state decides which buttons are enabled, so each guarded step may do nothing, yet
  // the game is still checked after it.
  step("hint", [&] {
    if (f.BtnHint.enabled) f.BtnHintClick();
  });
  step("slide", slide);
  step("slide", slide);
  step("restart", [&] {
    if (f.BtnRepeat.enabled) f.BtnRepeatClick();
  });
  step("drop", [&] { f.PanelMojiClick(f.Ban.OutPanelNo); });
  step("replay", [&] {
    if (f.BtnKaito.enabled) f.BtnKaitoClick();
  });
  step("replay ticks", [&] { f.Timer1Timer(); });
  step("stop", [&] {
    if (f.KaitoShowing) f.BtnKaitoClick();
  });
  step("replay again", [&] {
    if (f.BtnKaito.enabled) f.BtnKaitoClick();
  });
  // The limit keeps a replay that does not finish from hanging the run: at level 5 it gets at most
  // 8 ticks.
  for (int i = 0; i < f.Level + 3 && f.KaitoShowing; ++i)
    step("replay ticks", [&] { f.Timer1Timer(); });
  step("windows", [&] {
    f.BtnSeisekiClick();
    f.BtnHelpClick();
  });
  step("new question", [&] {
    if (f.BtnShutudai.enabled) f.BtnShutudaiClick();
  });
  step("to practice", [&] { f.RadioButtonHonbanChange(false); });
  // Looks at the files before the later steps can save over them.
  require(savedFileViolations(folders().dataFolda), "saved at the switch to practice");
  step("back to real mode", [&] { f.RadioButtonHonbanChange(true); });
  f.FormCloseQuery();
  require(savedFileViolations(folders().dataFolda), "saved on closing");
  // Compares the form with the files while it is still intact, ahead of FormDestroy.
  require(differencesFromSaved(f, readSaved(folders().dataFolda), false), "saved on closing");
  f.FormDestroy();
  // `f` refers to the object run.form owns, so the callback must run before the reset.
  if (atClose) atClose(f);
  run.form.reset();
}

}  // namespace fuzz
