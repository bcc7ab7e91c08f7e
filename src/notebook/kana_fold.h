#pragma once
// Text folded for searching: compatibility forms unified (half-width kana, full-width Latin),
// katakana read as hiragana, case ignored. Both the searched text and the query go through it.

#include <QString>

QString foldForSearch(const QString& text);
