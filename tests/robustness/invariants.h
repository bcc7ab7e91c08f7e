#pragma once
// What must hold of the main window model between events, whatever the player did. Each check
// returns what is wrong, one line per fault; an empty list means all holds. The rules are written
// out here independently of the game's code, so a fault in the game cannot hide itself.

#include <QStringList>

class TForm1;

// The board: every index in range; either a live board (fifteen tiles once each and one gap at
// SpaceNo, the waiting tile off the board) or a judged one (all sixteen tiles once each); cells
// never move; the starting arrangement and the scramble history are whole; while the player is
// solving, every tile is drawn on its cell and the waiting tile at the waiting place above.
QStringList boardViolations(const TForm1& f);

// Flags, ranges and counts: Shutudaithu and Kaitothu never both set, KaitoShowing only when given
// up, GameClear only at stage 0 and never in practice, grade 1..4, stage 0..10, counts never
// negative, the idiom pools in step with their used flags. `betweenEvents` adds what holds once no
// handler is running: no guard left set, the drop-down and the mode buttons showing grade and mode.
QStringList stateViolations(const TForm1& f, bool betweenEvents);

// How a real-mode game played from its start progresses: the stage schedule gives Level, and a
// question on is never one whose stage already counts as cleared. (A hand-made saved game can
// hold other values that are harmless to resume.)
QStringList progressViolations(const TForm1& f);

// What the test knows of the player's past that the window does not show.
struct PlayContext {
  // In practice mode: a count was entered and its question set, and the count box has not been
  // clicked since.
  bool practiceQuestionSet = false;
};

// The table of enabled controls for the state the game is in.
QStringList enabledViolations(const TForm1& f, const PlayContext& context);

// Scramble moves of `stage` (1..10) of a real-mode game at grade `kyu` (1..4), from the schedule.
int scheduledLevel(int kyu, int stage);

// Invariant 6 of the game state: each idiom of the question is the built-in idiom its pool index
// names, with that idiom's meaning and reading. Only for games whose saved files the game wrote
// itself with the same idiom list (a hand-made record may name any index).
QStringList questionViolations(const TForm1& f);

// What the tiles show once no handler is running: tile t the character (t mod 4) + 1 of idiom
// t div 4, in its idiom's colour exactly while IsShowHint says the tiles are coloured by idiom.
QStringList drawingViolations(const TForm1& f);

// The scramble history undone from the starting arrangement leads home: every tile on its cell
// and the gap on the waiting tile's cell. Holds in real mode (in practice mode a count box
// entry sets Level for the next question while the board keeps the last one).
QStringList replayViolations(const TForm1& f);
