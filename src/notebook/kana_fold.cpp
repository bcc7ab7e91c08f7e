#include "notebook/kana_fold.h"

namespace {
constexpr char16_t kKatakanaFirst = u'ァ';
constexpr char16_t kKatakanaLast = u'ヶ';
constexpr char16_t kKatakanaToHiragana = u'ァ' - u'ぁ';
}  // namespace

QString foldForSearch(const QString& text) {
  QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  for (QChar& c : folded)
    if (c.unicode() >= kKatakanaFirst && c.unicode() <= kKatakanaLast)
      c = QChar(c.unicode() - kKatakanaToHiragana);
  return folded;
}
