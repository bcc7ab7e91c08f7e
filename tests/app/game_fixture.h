#pragma once
// A main window model on temporary folders with the fake Host, and moves a player makes.

#include <memory>

#include "app/form1.h"
#include "support/fixtures.h"

struct Game {
  GameFolders folders;
  FakeHost host;
  std::unique_ptr<TForm1> form;

  explicit Game(quint32 seed = 1) : host(seed) { folders.attach(host); }

  // Creates the window (FormCreate); QVERIFY-friendly.
  bool start();
  // Creates the window and runs the three title ticks.
  bool startAndPlay();
  // Closes the window (FormCloseQuery, FormDestroy) and starts a fresh one on the same folders.
  bool restart();

  void tick(int n = 1);
  // Clicks the tile standing on `cell`.
  void clickCell(int cell);
  // Slides tiles back along the scramble history; optionally drops the waiting tile.
  void unscramble(bool drop = true);
  // Makes exactly `moves` slides back and forth beside the gap; an even count ends where it began.
  void wander(int moves);
  // Solves and drops, then presses the set-question button: a cleared stage.
  void clearStage();
};

// Invariants of a live question: fifteen tiles once each and one gap at SpaceNo.
bool boardIsLive(const TForm1& f);
// Every tile drawn where the model puts it (the waiting tile at the waiting place).
bool tilesDrawnWhereModelSays(const TForm1& f);
