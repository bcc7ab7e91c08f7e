// The player's own idioms among the built-in ones, as a player who keeps the editor's examples
// gets them.
#include <QtTest>

#include "app/game_fixture.h"
#include "file/file_bytes.h"
#include "secondary/form2.h"
#include "text/text_file.h"

using namespace Qt::StringLiterals;

namespace {

// Eight built-in idioms, two of them the editor's examples: a round is two questions.
QByteArray builtinWithTheExamples() {
  const QStringList idioms{u"温故知新"_s, u"一期一会"_s, u"一石二鳥"_s, u"以心伝心"_s,
                           u"臨機応変"_s, u"弱肉強食"_s, u"有言実行"_s, u"異口同音"_s};
  QByteArray out;
  for (const QString& idiom : idioms)
    out += (u"意味 "_s + idiom + u'\n' + idiom + u"\nよみ\n"_s).toUtf8();
  return out;
}

}  // namespace

class AddedIdiomsTest : public QObject {
  Q_OBJECT

 private slots:
  // Saved unchanged, the template's two examples are built-in idioms too: the editor saves them
  // without a question, as the template's own; the game asks each once a round, with its built-in
  // meaning, and the player's file keeps them as written.
  void keptExamplesAreAskedOncePerRound() {
    Game g;
    g.folders.writeData(u"jukugo.txt"_s, builtinWithTheExamples());
    QVERIFY(g.startAndPlay());
    const qsizetype asked = g.host.questions.size();
    g.host.onModal = [&g, asked](TForm2& editor) {
      editor.BtnTuikaOKClick();
      QCOMPARE(g.host.questions.size(), asked);  // the template's own examples: nothing to ask
    };
    g.form->BtnTuikaMondaiClick();
    g.host.onModal = nullptr;
    const QString file = g.folders.userFile(u"NewTuikamondai.txt"_s);
    const std::optional<AnsiLines> saved = readAnsiLines(file);
    QVERIFY(saved && saved->lines.contains(u"温故知新"_s) && saved->lines.contains(u"一期一会"_s));
    const std::optional<QByteArray> savedBytes = readFileBytes(file);

    QVERIFY(g.restart());
    TForm1& f = *g.form;
    QCOMPARE(f.TuikaJukugos, 0);
    QStringList round;
    for (int question = 0; question < 8; ++question) {
      g.clearStage();
      if (f.ShutudaiCount + f.TuikaShutudaiCount == 4) round.clear();  // a new round began
      for (int i = 0; i < 4; ++i) {
        QVERIFY2(!round.contains(f.Mondai[i]), qPrintable(f.Mondai[i] + u" twice in a round"_s));
        round << f.Mondai[i];
        QCOMPARE(f.HintBun[i], u"意味 "_s + f.Mondai[i]);
      }
    }
    QCOMPARE(readFileBytes(file), savedBytes);
  }
};

QTEST_GUILESS_MAIN(AddedIdiomsTest)
#include "test_added_idioms.moc"
