// The side texts beside the board: every built-in answer caption and meaning set in lines at the
// panel's own width (less the column of the hint's mark) and font, never broken inside an idiom or its reading, with nothing lost and
// no character left alone on a meaning's last line; meanings break between phrases, never inside
// a word, at 1× and 2×; a player's meaning too long for the panel ends in "…" and leaves a gap
// to the next row's text.
#include <QFontMetricsF>
#include <QTest>

#include "pool/idiom_list.h"
#include "qt/control_widgets.h"
#include "text/text_file.h"
#include "window_scene.h"

using namespace Qt::StringLiterals;

namespace {

struct Panel {
  WindowScene scene{false};
  ui::Label& model() { return scene.form->PanelHint[0]; }
  view::SideTextWidget* widget() {
    return dynamic_cast<view::SideTextWidget*>(scene.widget(model()));
  }
  QStringList linesOf(const QString& text) {
    model().text = text;
    return widget()->lines();
  }
  QFontMetricsF metrics() { return QFontMetricsF(widget()->shownFont(), widget()); }
  int room() { return widget()->room(); }
  // The window at `scale` times its designed size.
  void scaleTo(double scale) {
    const QSize size =
        (QSizeF(scene.form->Form.clientWidth, scene.form->Form.clientHeight) * scale).toSize();
    scene.view->resize(size);
    QTRY_COMPARE(scene.view->size(), size);
  }
};

// Checks the meaning's lines: all of it, in order, each line within the panel, and no single
// character alone on the last of several lines.
void checkMeaning(Panel& panel, const QStringList& lines, const QString& meaning) {
  QCOMPARE(lines.join(QString()), meaning);
  for (const QString& line : lines)
    QVERIFY2(panel.metrics().horizontalAdvance(line) <= panel.widget()->lineWidth(),
             qPrintable(line));
  if (lines.size() >= 2) QVERIFY2(lines.last().size() >= 2, qPrintable(meaning));
}

}  // namespace

class TestSideTexts : public QObject {
  Q_OBJECT

 private slots:
  void builtInCaptionsAndMeanings() {
    const std::optional<QStringList> file =
        readUtf8Lines(QStringLiteral(KUMINARABE_DATA_DIR "/jukugo.txt"));
    QVERIFY(file);
    const IdiomList idioms = parseJukugo(*file);
    QCOMPARE(idioms.size(), 850);
    Panel panel;
    QVERIFY(panel.widget() && panel.widget()->width() > 0);
    for (int i = 0; i < idioms.size(); ++i) {
      const QString &yomi = idioms.yomi[i], &jukugo = idioms.jukugo[i], &imi = idioms.imi[i];
      const QString context = u"%1 %2"_s.arg(yomi, jukugo);
      const QStringList caption = panel.linesOf(yomi + u' ' + jukugo + u"\r\n"_s + imi);
      QVERIFY2(caption.size() <= panel.room(), qPrintable(context));
      // Reading and idiom whole, on one line, or the reading above the idiom.
      const int head = caption.value(0) == yomi + u' ' + jukugo ? 1 : 2;
      if (head == 2) {
        QVERIFY2(caption.value(0) == yomi && caption.value(1) == jukugo, qPrintable(context));
        QVERIFY2(
            panel.metrics().horizontalAdvance(yomi + u' ' + jukugo) > panel.widget()->lineWidth(),
            qPrintable(context));
      }
      checkMeaning(panel, caption.mid(head), imi);

      const QStringList hint = panel.linesOf(imi);
      QVERIFY2(hint.size() <= panel.room(), qPrintable(imi));
      checkMeaning(panel, hint, imi);
    }
  }

  // Meanings whose lines once broke inside a word (貴/重, 化/け物, 攻/め取る, 果/てしなく), and
  // words a dictionary alone cuts (あり/さま, とれ/なく): each stays whole on one line.
  void meaningsBreakBetweenPhrases_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QStringList>("words");
    const QList<QPair<QString, QStringList>> meanings{
        {u"楽しく大切なひとときは何より貴重であること"_s, {u"貴重"_s, u"ひととき"_s}},
        {u"夜に化け物が列をなして歩くように、悪人がのさばること"_s, {u"化け物"_s, u"歩く"_s}},
        {u"離れた国と手を結び、隣の国を攻め取る戦略"_s, {u"攻め取る"_s}},
        {u"これから先、果てしなくいつまでも"_s, {u"果てしなく"_s, u"いつまでも"_s}},
        {u"皇室の繁栄などが、天地と共に果てしなく続くこと"_s, {u"天地"_s, u"果てしなく"_s}},
        {u"人の理解を超えた、不思議な化け物"_s, {u"不思議"_s, u"化け物"_s}},
        {u"組織や制度が、昔のありさまのまま改まらないこと"_s, {u"ありさま"_s}},
        {u"女性が優れた知性と美しさをあわせ持つこと"_s, {u"あわせ持つ"_s}},
        {u"自分の言動のせいで身動きがとれなくなること"_s, {u"とれなく"_s}},
        {u"その人の立場や暮らし向きにふさわしいこと"_s, {u"暮らし向き"_s}},
        {u"好みや性格は、人の数だけ違いがあるということ"_s, {u"違い"_s}},
        {u"大きなお世話を焼き、ご近所に気を配ること"_s, {u"お世話"_s, u"ご近所"_s}},
    };
    for (double scale : {1.0, 2.0})
      for (const auto& [meaning, words] : meanings)
        QTest::addRow("%gx %s", scale, qPrintable(words.first())) << scale << meaning << words;
  }
  void meaningsBreakBetweenPhrases() {
    QFETCH(double, scale);
    QFETCH(QString, meaning);
    QFETCH(QStringList, words);
    Panel panel;
    panel.scaleTo(scale);
    const QStringList lines = panel.linesOf(meaning);
    checkMeaning(panel, lines, meaning);
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'/')));  // longer than a line
    qsizetype at = 0;
    for (const QString& line : lines) {
      at += line.size();
      if (at == meaning.size()) break;
      for (const QString& word : words) {
        const qsizetype from = meaning.indexOf(word);
        QVERIFY2(!(from < at && at < from + word.size()), qPrintable(lines.join(u'/')));
      }
    }
  }

  // A player's own meaning longer than the panel: it fills the panel and ends in "…", and what
  // is shown is the meaning's beginning.
  void aLongOwnMeaningEndsInAnEllipsis_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("head");  // caption lines before the meaning
    const QString meaning = u"とても長い意味の説明を自分で書いた。"_s.repeated(6);
    QTest::newRow("meaning") << meaning << 0;
    QTest::newRow("caption") << u"とてもながい 長長長長\r\n"_s + meaning << 1;
  }
  void aLongOwnMeaningEndsInAnEllipsis() {
    QFETCH(QString, text);
    QFETCH(int, head);
    Panel panel;
    const QStringList lines = panel.linesOf(text);
    QCOMPARE(lines.size(), panel.room());
    QVERIFY(lines.last().endsWith(u"…"_s));
    QVERIFY(panel.metrics().horizontalAdvance(lines.last()) <= panel.widget()->lineWidth());
    QString shown = lines.mid(head).join(QString());
    shown.chop(1);
    QVERIFY(text.section(u'\n', -1).startsWith(shown));
    // Centred in its row, the block leaves at least half a line free between it and the next
    // row's text.
    const qreal step = panel.metrics().lineSpacing();
    QVERIFY(panel.widget()->height() - lines.size() * step >= step / 2);
  }
};

QTEST_MAIN(TestSideTexts)
#include "test_side_texts.moc"
