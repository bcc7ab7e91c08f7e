#include "qt/phrase_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace view {

namespace {

enum class Kind { Kanji, Hiragana, Katakana, Closing, Opening, Other };

// Marks that end a phrase, and the brackets that open one.
const QString kClosing = QStringLiteral("、。，．！？」』）】〉》…‥・：；");
const QString kOpening = QStringLiteral("「『（【〈《");
// One kana between two kanji is a particle only when it is one of these; any other joins the
// kanji into one word: 攻め取る, 取り違える, 巡り合い.
const QString kParticles = QStringLiteral("をにがはでとのへもやか");
// Two kana between two kanji ending in one of these (the stem form of a verb) join them into
// one word too: 暮らし向き, 落とし穴; unless they are a particle of two kana (数だけ|違い).
const QString kStemEnds = QStringLiteral("きしちひみりぎじびけせねめれげべえ");
const QStringList kTwoKanaParticles{QStringLiteral("だけ"), QStringLiteral("さえ"),
                                    QStringLiteral("のみ"), QStringLiteral("より"),
                                    QStringLiteral("なり")};
// Honorific prefixes written in kana belong to the kanji after them: お金, ご飯.
const QString kPrefixes = QStringLiteral("おご");
// Inside a run of kana the dictionary is least sure: a phrase there ends in a particle or in the
// ending of a verb or adjective (となる|こと, 明るく|のびのび), and the next does not begin with a
// particle. Elsewhere it is a word it misread (あり|さま, とれ|なく).
const QString kPhraseEnds =
    QStringLiteral("をはがにでとのへもやかてばうくすつぬむるぐぶいただずな");
const QString kNeverFirst = QStringLiteral("をも");

char32_t codePointAt(const QString& text, qsizetype i) {
  if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) --i;
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[i], text[i + 1]);
  return text[i].unicode();
}

Kind kindAt(const QString& text, qsizetype i) {
  const char32_t c = codePointAt(text, i);
  if (c < 0x10000 && kClosing.contains(QChar(c))) return Kind::Closing;
  if (c < 0x10000 && kOpening.contains(QChar(c))) return Kind::Opening;
  if (c == 0x30FC) return Kind::Katakana;  // the long vowel mark ー
  switch (QChar::script(c)) {
    case QChar::Script_Han:
      return Kind::Kanji;
    case QChar::Script_Hiragana:
      return Kind::Hiragana;
    case QChar::Script_Katakana:
      return Kind::Katakana;
    default:
      return Kind::Other;
  }
}

enum class Chance { None, Good, Fair };

// What a phrase end the dictionary found before text[i] is worth, by the script around it.
Chance chanceAt(const QString& text, qsizetype i, const QList<Kind>& kinds) {
  const Kind before = kinds[i - 1], after = kinds[i];
  if (after == Kind::Closing || before == Kind::Opening) return Chance::None;
  if (after == Kind::Opening || before == Kind::Closing) return Chance::Good;
  // Inside a word by its script alone: a kanji and its okurigana, a run of kanji or katakana.
  if (before == Kind::Kanji && (after == Kind::Kanji || after == Kind::Hiragana))
    return Chance::None;
  if (before == Kind::Katakana && after == Kind::Katakana) return Chance::None;
  if (before != Kind::Hiragana) return Chance::Fair;
  if (after == Kind::Hiragana)
    return kPhraseEnds.contains(text[i - 1]) && !kNeverFirst.contains(text[i]) ? Chance::Fair
                                                                               : Chance::None;
  // Kana giving way to kanji (or katakana, or Latin) mostly starts a new word: 貴重な|時間を. Not
  // where the kana are one non-particle between two kanji, or a lone honorific prefix.
  qsizetype from = i;
  while (from > 0 && kinds[from - 1] == Kind::Hiragana) --from;
  const QString run = text.mid(from, i - from);
  const bool betweenKanji = from > 0 && kinds[from - 1] == Kind::Kanji && after == Kind::Kanji;
  if (run.size() == 1) {
    if (betweenKanji && !kParticles.contains(run)) return Chance::None;
    return kPrefixes.contains(run) ? Chance::None : Chance::Good;
  }
  if (run.size() == 2 && betweenKanji && kStemEnds.contains(run.back()) &&
      !kTwoKanaParticles.contains(run))
    return Chance::None;
  return Chance::Good;
}

// The dictionary's phrase ends in `text`, or none when ICU cannot make its breaker. One breaker
// serves every call: making one reads the dictionary.
QList<qsizetype> dictionaryBreaks(const QString& text) {
  thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  QList<qsizetype> breaks;
  if (!breaker) return breaks;
  const icu::UnicodeString u(reinterpret_cast<const UChar*>(text.utf16()),
                             static_cast<int32_t>(text.size()));
  breaker->setText(u);
  for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
    if (at > 0 && at < text.size()) breaks << at;
  return breaks;
}

}  // namespace

PhraseBreaks phraseBreaks(const QString& text) {
  QList<Kind> kinds;
  kinds.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) kinds << kindAt(text, i);
  PhraseBreaks breaks;
  for (qsizetype at : dictionaryBreaks(text)) {
    switch (chanceAt(text, at, kinds)) {
      case Chance::Good:
        breaks.good << at;
        break;
      case Chance::Fair:
        breaks.fair << at;
        break;
      case Chance::None:
        break;
    }
  }
  return breaks;
}

}  // namespace view
