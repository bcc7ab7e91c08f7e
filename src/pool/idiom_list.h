#pragma once
// The two idiom files as lists of (idiom, meaning, reading) triples.

#include <QStringList>

struct IdiomList {
  QStringList jukugo;  // the idioms
  QStringList imi;     // their meanings
  QStringList yomi;    // their readings
  int size() const { return static_cast<int>(jukugo.size()); }
};

// An idiom fills one board row, one UTF-16 code unit per tile.
inline constexpr int kIdiomLength = 4;
// The added-idiom file starts with a header of this many lines.
inline constexpr int kTuikaHeaderLines = 16;

// "jukugo.txt": groups of meaning, idiom, reading. A group whose idiom is not four code units
// long is skipped, and a trailing incomplete group is ignored.
IdiomList parseJukugo(const QStringList& lines);

// "NewTuikamondai.txt": a 16-line header, then groups of idiom, meaning, reading.
IdiomList parseTuikaMondai(const QStringList& lines);

// The added idioms less those spelt like a built-in idiom or an earlier added one. The same four
// characters are the same question: kept twice, they would come twice in a round, or both in one
// question. The first one stays with its meaning and reading; the player's file is not touched.
IdiomList withoutRepeats(const IdiomList& added, const QStringList& builtinIdioms);
