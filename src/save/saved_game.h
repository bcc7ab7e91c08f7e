#pragma once
// Adding a saved field. A field of "record1.dat" or "seiseki.dat" is a byte layout: declare it at
// its offset in save/records.h (and the size constant), add it to the layout list of
// save/records.cpp, and decide in game/record_check.cpp what makes it trustworthy. The window
// copies it in app/form1_save.cpp (SetDataRec out, LoadDataRec back in). A key of "record3.ini"
// or a line of "record.txt" is written and read here, in saved_game.cpp. Then the tests: the
// byte-exact fixture tests/data/record1_known.hex with tests/save/save_samples.cpp,
// tests/save/test_records.cpp, test_record_check.cpp and test_saved_game.cpp, and
// tests/robustness/saved_state.cpp (what the files must hold after every event); and the fuzz
// targets of that file (fuzz/fuzz_record1*.cpp, fuzz_record3*.cpp, fuzz_seiseki*.cpp or
// fuzz_record_txt*.cpp) with their seeds (fuzz/make_seeds.cpp, fuzz/corpus/).

#include <QString>
#include <QStringList>
#include <array>

#include "save/records.h"

// The four files of the per-user folder, written and read as one unit.

// The texts of the saved question's idioms (the game's OldMondai, OldHintBun, OldYomigana).
struct SavedIdioms {
  std::array<QString, 4> Mondai, HintBun, Yomigana;
};

struct SaveInput {
  const TDataRec1& rec1;
  const TDataRec3& rec3;
  bool soundOn;
  const SavedIdioms& idioms;
  const TSeiseki& seiseki;
};

// "record1.dat", "record3.ini", "record.txt", "seiseki.dat".
QStringList savedGameFileNames();

// Writes "record1.dat", "record3.ini", "record.txt" and "seiseki.dat" into `folder`, in that
// order, each atomically. The key file is loaded and updated: keys 0..Level-1 of MovePanelNo and
// OldSpaceNo (per k, MovePanelNo first), then Sound/Use; keys left by a longer question stay.
// record.txt holds idiom, meaning and reading of each idiom in the ANSI code page; a character the
// code page cannot hold is written as '?', so the idiom texts never block a save. Returns false as
// soon as one file fails; the files already written stay.
bool saveGame(const QString& folder, const SaveInput& in);

// One of the four files as saveGame writes it (record3.ini reads what `in` does not change from
// the file already there).
enum class SavedFile { Record1, Record3, Idioms, Seiseki };
bool saveFile(const QString& folder, SavedFile file, const SaveInput& in);

struct LoadedGame {
  bool hasGame = false;     // record1.dat and record3.ini both exist
  bool hasRecord1 = false;  // record1.dat exists: its best totals count even without the rest
  TDataRec1 rec1;
  int rec1Bytes = 0;
  TDataRec3 rec3;          // keys 0..Level-1 (Level taken as 0..101), default 0
  bool soundOn = true;     // Sound/Use, default on
  bool hasIdioms = false;  // record.txt read with at least 12 lines
  SavedIdioms idioms;
  bool hasSeiseki = false;
  TSeiseki seiseki;
  int seisekiBytes = 0;
};

// Reads what the files of `folder` hold, trusting nothing (see record_check.h). The *Start values
// are what the records held before reading: a short file leaves the rest of them as they were.
// record3.ini and record.txt are read only when there is a game (hasGame); record1.dat whenever
// it exists.
LoadedGame loadGame(const QString& folder, const TDataRec1& rec1Start, const TDataRec3& rec3Start,
                    const TSeiseki& seisekiStart);
