#include "pool/idiom_list.h"

#include <QSet>
#include <algorithm>

namespace {

struct GroupOrder {
  int jukugo;
  int imi;
  int yomi;
};

constexpr GroupOrder kJukugoOrder{1, 0, 2};
constexpr GroupOrder kTuikaOrder{0, 1, 2};

bool isKanji(QChar c) {
  return c.script() == QChar::Script_Han;
}

bool holdsKanji(const QString& text) {
  return std::any_of(text.begin(), text.end(), isKanji);
}

IdiomList parseGroups(const QStringList& lines, qsizetype first, GroupOrder order) {
  IdiomList list;
  for (qsizetype g = first; g + 3 <= lines.size(); g += 3) {
    const QString& idiom = lines[g + order.jukugo];
    if (idiomFault(idiom) != IdiomFault::None) continue;
    list.jukugo.append(idiom);
    list.imi.append(lines[g + order.imi]);
    list.yomi.append(lines[g + order.yomi]);
  }
  return list;
}

bool allBlank(const QStringList& lines, qsizetype from) {
  for (qsizetype i = from; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) return false;
  return true;
}

}  // namespace

IdiomFault idiomFault(const QString& idiom) {
  if (idiom.size() != kIdiomLength) return IdiomFault::NotFourCharacters;
  if (!std::all_of(idiom.begin(), idiom.end(), isKanji)) return IdiomFault::NotKanji;
  return IdiomFault::None;
}

IdiomList parseJukugo(const QStringList& lines) {
  return parseGroups(lines, 0, kJukugoOrder);
}

IdiomList parseTuikaMondai(const QStringList& lines) {
  return parseGroups(lines, kTuikaHeaderLines, kTuikaOrder);
}

IdiomList withoutRepeats(const IdiomList& added, const QStringList& builtinIdioms) {
  QSet<QString> known(builtinIdioms.begin(), builtinIdioms.end());
  IdiomList kept;
  for (int i = 0; i < added.size(); ++i) {
    if (known.contains(added.jukugo[i])) continue;
    known.insert(added.jukugo[i]);
    kept.jukugo.append(added.jukugo[i]);
    kept.imi.append(added.imi[i]);
    kept.yomi.append(added.yomi[i]);
  }
  return kept;
}

TuikaCheck checkTuikaMondai(const QStringList& lines, const QStringList& builtinIdioms) {
  using Dropped = TuikaCheck::Dropped;
  using OutOfStep = TuikaCheck::OutOfStep;
  TuikaCheck check;
  check.offered = withoutRepeats(parseTuikaMondai(lines), builtinIdioms);
  const QSet<QString> builtin(builtinIdioms.begin(), builtinIdioms.end());
  QSet<QString> added;
  qsizetype g = kTuikaHeaderLines;
  for (; g + 3 <= lines.size(); g += 3) {
    const QString& idiom = lines[g + kTuikaOrder.jukugo];
    const QString& imi = lines[g + kTuikaOrder.imi];
    const QString& yomi = lines[g + kTuikaOrder.yomi];
    const int line = static_cast<int>(g) + 1;
    // Three blank lines lose nothing: the groups after them keep their step.
    if (idiom.trimmed().isEmpty() && imi.trimmed().isEmpty() && yomi.trimmed().isEmpty()) continue;
    // A group that has slipped by a line shows it in its meaning or its reading even where the
    // idiom line happens to hold four kanji.
    if (idiomFault(imi) == IdiomFault::None)
      check.outOfStep.append({line + kTuikaOrder.imi, OutOfStep::MeaningLikeIdiom});
    if (holdsKanji(yomi))
      check.outOfStep.append({line + kTuikaOrder.yomi, OutOfStep::ReadingWithKanji});
    switch (idiomFault(idiom)) {
      case IdiomFault::NotFourCharacters:
        check.dropped.append({line, Dropped::NotFourCharacters, idiom});
        continue;
      case IdiomFault::NotKanji:
        check.dropped.append({line, Dropped::NotKanji, idiom});
        continue;
      case IdiomFault::None:
        break;
    }
    if (builtin.contains(idiom)) {
      check.dropped.append({line, Dropped::BuiltIn, idiom});
    } else if (added.contains(idiom)) {
      check.dropped.append({line, Dropped::Repeated, idiom});
    } else {
      added.insert(idiom);
    }
  }
  // Blank lines after the last group are only the end of the text.
  if (g < lines.size() && !allBlank(lines, g))
    check.dropped.append({static_cast<int>(g) + 1, Dropped::CutShort, lines[g]});
  return check;
}
