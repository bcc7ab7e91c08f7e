#pragma once
// What a screen reader says for controls whose meaning depends on the game: a tile is its
// character and its place on the board.

#include <QString>

class TForm1;

namespace view {

QString tileAccessibleName(const TForm1& form, int tile);

// The words for a picture of the Data folder, and for a label's text (the row marks are
// spoken as right or wrong, never left to their colour).
QString pictureAccessibleName(const QString& image);
QString spokenText(const QString& text);

}  // namespace view
