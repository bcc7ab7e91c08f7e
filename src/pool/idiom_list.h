#pragma once
// The two idiom files as lists of (idiom, meaning, reading) triples.

#include <QList>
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

// Why a line cannot be a question's idiom; None when it can: four kanji, one tile each.
enum class IdiomFault { None, NotFourCharacters, NotKanji };
IdiomFault idiomFault(const QString& idiom);

// "jukugo.txt": groups of meaning, idiom, reading. A group whose idiom is not four kanji is
// skipped, and a trailing incomplete group is ignored.
IdiomList parseJukugo(const QStringList& lines);

// "NewTuikamondai.txt": a 16-line header, then groups of idiom, meaning, reading, read by the
// same rule.
IdiomList parseTuikaMondai(const QStringList& lines);

// The added idioms less those spelt like a built-in idiom or an earlier added one. The same four
// characters are the same question: kept twice, they would come twice in a round, or both in one
// question. The first one stays with its meaning and reading; the player's file is not touched.
IdiomList withoutRepeats(const IdiomList& added, const QStringList& builtinIdioms);

// The player's file as the game will take it, group by group, so that the editor can say what
// would be lost before it is saved. Line numbers count from 1, as the player sees them. Each note
// names an idiom where it can: the group's own, or, for a group that slipped by a line, the idiom
// that stands out of its place and will not be asked.
struct TuikaCheck {
  enum class Dropped { NotFourCharacters, NotKanji, Blank, Shifted, BuiltIn, Repeated, CutShort };
  enum class OutOfStep { MeaningLikeIdiom, ReadingWithKanji };
  struct DroppedGroup {
    int line;  // the group's idiom line; for CutShort its first line
    Dropped why;
    QString idiom;
  };
  struct StepNote {
    int line;  // the meaning or reading line that looks out of place
    OutOfStep what;
    QString idiom;  // the idiom of the group it garbles
  };
  IdiomList offered;  // what the game will ask, exactly as the game reads the file
  QList<DroppedGroup> dropped;
  QList<StepNote> outOfStep;
  bool allTaken() const { return dropped.isEmpty() && outOfStep.isEmpty(); }
};
// `examples` are the template's own groups: left exactly as written, they are no fault of the
// player's even where they spell a built-in idiom.
TuikaCheck checkTuikaMondai(const QStringList& lines, const QStringList& builtinIdioms,
                            const IdiomList& examples = {});
