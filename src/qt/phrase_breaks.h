#pragma once
// Where a line of Japanese text may break: between phrases (文節, a word with the particles and
// endings that hang on it), never inside a word.
//
// The phrases come from ICU's line breaker in its phrase mode for Japanese (the "lw=phrase"
// keyword), which finds words with its dictionary and keeps particles with the word before.
// Its dictionary misreads some words written mostly in kana (it cuts 「忙/しく」 and
// 「さ/さいな」), so its breaks are checked against the script of the characters around them:
// never between a kanji and the kana that ends its word (okurigana), never inside a run of kanji
// or of katakana, never around a single kana that joins two kanji into one word (「攻め取る」).

#include <QList>
#include <QString>

namespace view {

struct PhraseBreaks {
  // Positions (UTF-16 indices, 0 < i < size) where a line may break before text[i].
  // `good`: where a phrase ends and the next begins with a new word: after punctuation, or where
  // kana give way to kanji or katakana. `fair`: other phrase ends (inside a run of kana), taken
  // only when a good one would leave a line short.
  QList<qsizetype> good;
  QList<qsizetype> fair;
};

PhraseBreaks phraseBreaks(const QString& text);

}  // namespace view
