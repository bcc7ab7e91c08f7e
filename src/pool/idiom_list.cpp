#include "pool/idiom_list.h"

#include <QSet>

namespace {

struct GroupOrder {
  int jukugo;
  int imi;
  int yomi;
};

IdiomList parseGroups(const QStringList& lines, qsizetype first, GroupOrder order) {
  IdiomList list;
  for (qsizetype g = first; g + 3 <= lines.size(); g += 3) {
    const QString& idiom = lines[g + order.jukugo];
    if (idiom.size() != kIdiomLength) continue;
    list.jukugo.append(idiom);
    list.imi.append(lines[g + order.imi]);
    list.yomi.append(lines[g + order.yomi]);
  }
  return list;
}

}  // namespace

IdiomList parseJukugo(const QStringList& lines) {
  return parseGroups(lines, 0, GroupOrder{1, 0, 2});
}

IdiomList parseTuikaMondai(const QStringList& lines) {
  return parseGroups(lines, kTuikaHeaderLines, GroupOrder{0, 1, 2});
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
