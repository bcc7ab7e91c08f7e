#include "notebook/kana_fold.h"

namespace {
constexpr char16_t kKatakanaFirst = u'ァ';
constexpr char16_t kKatakanaLast = u'ヶ';
constexpr char16_t kKatakanaToHiragana = u'ァ' - u'ぁ';
// 々 repeats the character before it: 是々非々 is searched as 是是非非.
constexpr char16_t kRepeatMark = u'々';

// Characters that compatibility normalisation and case folding leave as they are, in the ranges
// idioms, readings and meanings are written in: text made only of them needs neither pass.
// Upper-case Latin, the ideographic space, the kana voicing marks and every other range take
// the full way.
bool foldsToItself(char16_t c) {
  return (c >= 0x20 && c <= 0x7E && !(c >= u'A' && c <= u'Z')) ||  // ASCII but capitals
         (c >= 0x3001 && c <= 0x3011 && c != 0x3004) ||  // 、。〃々〆〇 and brackets
         (c >= 0x3041 && c <= 0x3096) ||                 // hiragana
         (c >= 0x30A1 && c <= 0x30FC && c != 0x30FF) ||  // katakana, ・ and ー
         (c >= 0x4E00 && c <= 0x9FFF);                   // unified ideographs
}
}  // namespace

QString foldForSearch(const QString& text) {
  bool plain = true;
  for (const QChar c : text) plain = plain && foldsToItself(c.unicode());
  const QString normal =
      plain ? text : text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  QString folded;
  folded.reserve(normal.size());
  for (QChar c : normal) {
    if (c.isSpace()) continue;
    if (c == kRepeatMark && !folded.isEmpty()) c = folded.back();
    if (c.unicode() >= kKatakanaFirst && c.unicode() <= kKatakanaLast)
      c = QChar(c.unicode() - kKatakanaToHiragana);
    folded += c;
  }
  return folded;
}
