#pragma once
// Text folded for searching: compatibility forms unified (half-width kana, full-width Latin),
// katakana read as hiragana, case ignored, 々 written out as the character it repeats, blanks
// left out. Both the searched text and the query go through it.

#include <QString>

QString foldForSearch(const QString& text);
