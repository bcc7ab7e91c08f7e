#include "pool/idiom_list.h"

#include <QSet>
#include <algorithm>
#include <optional>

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

bool looksLikeIdiom(const QString& line) {
  return idiomFault(line) == IdiomFault::None;
}

// The idiom a garbled group stands for: its own, or the line out of place when its own idiom
// line holds none.
QString garbledIdiom(const QString& idiom, const QString& outOfPlace) {
  return looksLikeIdiom(idiom) ? idiom : outOfPlace;
}

// The idiom a group that slipped by a line has lost from its idiom line: just above it when a
// line above went missing, in its meaning line when a line too many stands above.
std::optional<QString> slippedIdiom(const QStringList& lines, qsizetype g) {
  if (g - 1 >= kTuikaHeaderLines && looksLikeIdiom(lines[g - 1])) return lines[g - 1];
  if (g + 1 < lines.size() && looksLikeIdiom(lines[g + 1])) return lines[g + 1];
  return std::nullopt;
}

bool isExample(const IdiomList& examples, const QString& idiom, const QString& imi,
               const QString& yomi) {
  for (int i = 0; i < examples.size(); ++i)
    if (examples.jukugo[i] == idiom && examples.imi[i] == imi && examples.yomi[i] == yomi)
      return true;
  return false;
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

TuikaCheck checkTuikaMondai(const QStringList& lines, const QStringList& builtinIdioms,
                            const IdiomList& examples) {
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
    if (looksLikeIdiom(imi))
      check.outOfStep.append(
          {line + kTuikaOrder.imi, OutOfStep::MeaningLikeIdiom, garbledIdiom(idiom, imi)});
    if (holdsKanji(yomi))
      check.outOfStep.append(
          {line + kTuikaOrder.yomi, OutOfStep::ReadingWithKanji, garbledIdiom(idiom, yomi)});
    if (idiom != idiom.trimmed() && looksLikeIdiom(idiom.trimmed())) {
      check.dropped.append({line, Dropped::Blank, idiom.trimmed()});
      continue;
    }
    if (const IdiomFault fault = idiomFault(idiom); fault != IdiomFault::None) {
      if (const std::optional<QString> lost = slippedIdiom(lines, g))
        check.dropped.append({line, Dropped::Shifted, *lost});
      else
        check.dropped.append(
            {line, fault == IdiomFault::NotKanji ? Dropped::NotKanji : Dropped::NotFourCharacters,
             idiom});
      continue;
    }
    if (builtin.contains(idiom)) {
      if (!isExample(examples, idiom, imi, yomi))
        check.dropped.append({line, Dropped::BuiltIn, idiom});
    } else if (added.contains(idiom)) {
      check.dropped.append({line, Dropped::Repeated, idiom});
    } else {
      added.insert(idiom);
    }
  }
  // Blank lines after the last group are only the end of the text.
  if (g < lines.size() && !allBlank(lines, g)) {
    const QString& first = lines[g];
    check.dropped.append({static_cast<int>(g) + 1, Dropped::CutShort,
                          looksLikeIdiom(first) ? first : slippedIdiom(lines, g).value_or(first)});
  }
  return check;
}
