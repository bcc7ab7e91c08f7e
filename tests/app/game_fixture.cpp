/*
 * Drives the main window by calling its event handlers directly. The form must exist first, so
 * start or startAndPlay comes before any move. The moves take the tiles to click from the form's
 * own board, and the two checks at the end test that board and the drawn tiles against it.
 */
#include "app/game_fixture.h"

#include <QSet>

bool Game::start() {
  form = std::make_unique<TForm1>(host);
  return form->FormCreate();
}

bool Game::startAndPlay() {
  if (!start()) return false;
  tick(3);
  return true;
}

bool Game::restart() {
  form->FormCloseQuery();
  form->FormDestroy();
  form.reset();
  return startAndPlay();
}

void Game::tick(int n) {
  for (int i = 0; i < n; ++i) form->Timer1Timer();
}

void Game::clickCell(int cell) {
  form->PanelMojiClick(form->Ban.Map[cell].No);
}

void Game::unscramble(bool drop) {
  // Replays the scramble backwards, since the tile moved last must go back first.
  for (int k = form->Level - 1; k >= 0; --k) form->PanelMojiClick(form->Ban.MovePanelNo[k]);
  if (drop) form->PanelMojiClick(form->Ban.OutPanelNo);
}

void Game::wander(int moves) {
  const int home = form->Ban.SpaceNo;
  // Left of the gap, or right of it in the first column: gap 5 gives 4, gap 4 gives 5.
  const int neighbour = home % 4 != 0 ? home - 1 : home + 1;
  for (int i = 0; i < moves; ++i) clickCell(i % 2 == 0 ? neighbour : home);
}

void Game::clearStage() {
  unscramble(true);
  form->BtnShutudaiClick();
}

bool boardIsLive(const TForm1& f) {
  QSet<int> tiles;
  int gaps = 0;
  for (int c = 0; c < 16; ++c) {
    const int no = f.Ban.Map[c].No;
    if (no == -1) {
      ++gaps;
      if (c != f.Ban.SpaceNo) return false;
    } else if (no < 0 || no > 15 || no == f.Ban.OutPanelNo) {
      return false;
    } else {
      tiles.insert(no);
    }
  }
  // A duplicate tile leaves the set below fifteen.
  return gaps == 1 && tiles.size() == 15;
}

bool tilesDrawnWhereModelSays(const TForm1& f) {
  for (int c = 0; c < 16; ++c) {
    const int no = f.Ban.Map[c].No;
    if (no < 0) continue;
    if (f.PanelMoji[no].x != f.Ban.Map[c].X || f.PanelMoji[no].y != f.Ban.Map[c].Y) return false;
  }
  const ui::Shape& waiting = f.PanelMoji[f.Ban.OutPanelNo];
  if (f.Ban.Map[f.Ban.SpaceNo].No == -1) return waiting.x == 0 && waiting.y == -85;
  return true;
}
