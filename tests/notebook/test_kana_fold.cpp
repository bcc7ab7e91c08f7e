// Text folded for the search: compatibility forms and case unified, katakana read as hiragana,
// 々 written out and blanks left out.
// Plain text takes a short way round the normalisation; it must fold exactly as the long way.
#include <QtTest>

#include "notebook/kana_fold.h"

using namespace Qt::StringLiterals;

namespace {

// The long way, written apart from the game's.
QString foldedTheLongWay(const QString& text) {
  QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  for (QChar& c : folded)
    if (c >= u'ァ' && c <= u'ヶ') c = QChar(c.unicode() - (u'ァ' - u'ぁ'));
  folded.removeIf([](QChar c) { return c.isSpace(); });
  for (qsizetype i = 1; i < folded.size(); ++i)
    if (folded[i] == u'々') folded[i] = folded[i - 1];
  return folded;
}

}  // namespace

class KanaFoldTest : public QObject {
  Q_OBJECT

 private slots:
  void foldsLikeAPersonReads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("katakana") << u"カタカナ"_s << u"かたかな"_s;
    QTest::newRow("half-width katakana, voiced") << u"ｶﾞｯｺｳ"_s << u"がっこう"_s;
    QTest::newRow("kana and a combining voicing mark") << u"か\u3099"_s << u"が"_s;
    QTest::newRow("full-width Latin and capitals") << u"ＡＢＣabc"_s << u"abcabc"_s;
    QTest::newRow("ideographic space") << u"一石\u3000二鳥"_s << u"一石二鳥"_s;
    QTest::newRow("blanks in a reading") << u"いしん でんしん "_s << u"いしんでんしん"_s;
    QTest::newRow("々 repeats") << u"是々非々"_s << u"是是非非"_s;
    QTest::newRow("々 twice") << u"人々々"_s << u"人人人"_s;
    QTest::newRow("々 first stays") << u"々"_s << u"々"_s;
    QTest::newRow("compatibility ideograph") << u"\uF900"_s << u"豈"_s;
    QTest::newRow("kanji and marks stay") << u"「一石二鳥」、ー"_s << u"「一石二鳥」、ー"_s;
  }
  void foldsLikeAPersonReads() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
  }

  // Every character of the basic plane, alone and after a kana (where a mark could join it).
  void everyCharacterFoldsAsTheLongWay() {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const QString alone(QChar(static_cast<char16_t>(c)));
      QCOMPARE(foldForSearch(alone), foldedTheLongWay(alone));
      const QString joined = u"か"_s + alone;
      QCOMPARE(foldForSearch(joined), foldedTheLongWay(joined));
    }
  }
};

QTEST_GUILESS_MAIN(KanaFoldTest)
#include "test_kana_fold.moc"
