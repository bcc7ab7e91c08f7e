#pragma once
// What the editor tells the player before saving a file the game would not take whole.

#include <QString>

#include "pool/idiom_list.h"

// How many idioms will be asked, the groups that slipped out of step and the groups that will
// not be asked, each with its line number, and the question whether to save anyway.
QString tuikaSummary(const TuikaCheck& check);

// The line the summary names first (counted from 1), where the player goes back to edit; 0 when
// it names none.
int tuikaFirstNamedLine(const TuikaCheck& check);
