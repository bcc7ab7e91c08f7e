// The side texts beside the board: every built-in answer caption and meaning set in lines at the
// panel's own width (less the column of the hint's mark) and font, never broken inside an idiom or
// its reading, with nothing lost and no character left alone on a meaning's last line; a player's
// meaning too long for the panel ends in "…".
#include <QFontMetricsF>
#include <QTest>

#include "pool/idiom_list.h"
#include "qt/control_widgets.h"
#include "qt/style.h"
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
  QFontMetricsF metrics() { return QFontMetricsF(view::toFont(model().font), widget()); }
  int room() { return static_cast<int>(widget()->height() / metrics().lineSpacing()); }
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
  }
};

QTEST_MAIN(TestSideTexts)
#include "test_side_texts.moc"
