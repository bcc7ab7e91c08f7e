#pragma once
// What a screen reader says for the game: the words for cells, tiles, pictures, labels and
// judgements, and the accessible interfaces that give the window its shape (the board as a
// table, the waiting tile as a button, labels as text, announcements as alerts).

#include <QString>

class TForm1;

namespace view {

// A cell of the board: its character, or the gap.
QString cellAccessibleName(const TForm1& form, int cell);
// Where the cell is; with `withGap`, also where the gap now is (said after a move).
QString cellAccessibleDescription(const TForm1& form, int cell, bool withGap);
QString waitingTileAccessibleName(const TForm1& form);
// The judged board, row by row (mark, reading and idiom), for one announcement.
QString judgementAnnouncement(const TForm1& form);

// The words for a picture of the Data folder, and for a label's text (the row marks are
// spoken as right or wrong, never left to their colour).
QString pictureAccessibleName(const QString& image);
QString spokenText(const QString& text);

// Gives the game's widgets their accessible interfaces. Call once, before the window is built.
void installAccessibleInterfaces();

}  // namespace view
