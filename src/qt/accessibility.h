#pragma once
// What a screen reader says for the game: the words for cells, tiles, pictures, labels and
// judgements, and the accessible interfaces that give the window its shape (the board as a
// table, the waiting tile as a button, labels as text, announcements as alerts).

#include <QString>

#include "app/form1.h"

namespace ui {
struct Button;
struct Label;
}  // namespace ui

namespace view {

// A cell of the board: its character, or the gap.
QString cellAccessibleName(const TForm1& form, int cell);
// Where the cell is; while the hint shows, whose colour its tile has; with `withGap`, also where
// the gap now is (said after a move).
QString cellAccessibleDescription(const TForm1& form, int cell, bool withGap);
QString waitingTileAccessibleName(const TForm1& form);
// A count as it is read: its caption first ("総手数 20手").
QString labelAccessibleName(const ui::Label& label);

// The announcements, news first. The judged board: the summary (right, or which rows are wrong),
// the stage clear, then row by row its mark and the idiom with its reading, or a wrong row's
// tiles one by one.
QString judgementAnnouncement(const TForm1& form);
// A question gone live: the stage, the waiting tile and where the gap is.
QString questionAnnouncement(const TForm1& form);
// The status key: the question's announcement with the counts and the record.
QString statusAnnouncement(const TForm1& form);
// The hint: its cost and the four meanings, numbered as the tiles' colours are told.
QString hintAnnouncement(const TForm1& form);
// The answer replay starting, finished (with the answers) or stopped.
QString replayAnnouncement(const TForm1& form);
// Why a game key does nothing now; empty when it acts.
QString refusedKeyAnnouncement(const TForm1& form, TForm1::BoardKey key);
// A shortcut of a button that is not usable now.
QString refusedButtonAnnouncement(const ui::Button& button);

// The words for a picture of the Data folder, and for a label's text (the row marks are
// spoken as right or wrong, never left to their colour).
QString pictureAccessibleName(const QString& image);
QString spokenText(const QString& text);

// Gives the game's widgets their accessible interfaces. Call once, before the window is built.
void installAccessibleInterfaces();

}  // namespace view
