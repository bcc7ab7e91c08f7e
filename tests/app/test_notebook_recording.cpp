// 熟語帳 fills as questions end: a judgement and a give-up record the four idioms, real play
// and practice apart, keyed by their characters whatever list they came from.
#include <QtTest>

#include "app/game_fixture.h"
#include "file/file_bytes.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_store.h"
#include "pool/idiom_list.h"
#include "text/ansi_codec.h"

using namespace Qt::StringLiterals;

namespace {

// Two built-in idioms and three of the player's, one of them equal to a built-in one: a pool of
// exactly four, so every question holds all four.
QByteArray twoBuiltins() {
  return u"意味一\n温故知新\nおんこちしん\n意味二\n一期一会\nいちごいちえ\n"_s.toUtf8();
}
QByteArray threeOfThePlayers() {
  QStringList lines;
  for (int i = 0; i < kTuikaHeaderLines; ++i) lines << u"#"_s;
  lines << u"臨機応変"_s << u"意味三"_s << u"りんきおうへん"_s;
  lines << u"温故知新"_s << u"別の意味"_s << u"おんこちしん"_s;
  lines << u"有言実行"_s << u"意味四"_s << u"ゆうげんじっこう"_s;
  return encodeAnsi(lines.join(u"\r\n"_s) + u"\r\n"_s).bytes;
}

enum class Play { Solve, Miss, GiveUp };

}  // namespace

class NotebookRecordingTest : public QObject {
  Q_OBJECT

 private slots:
  void outcomesAgainstCounts_data() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("play");
    QTest::newRow("row right") << false << int(Play::Solve);
    QTest::newRow("wrong") << false << int(Play::Miss);
    QTest::newRow("given up") << false << int(Play::GiveUp);
    QTest::newRow("right in practice") << true << int(Play::Solve);
    QTest::newRow("wrong in practice") << true << int(Play::Miss);
    QTest::newRow("given up in practice") << true << int(Play::GiveUp);
  }
  // The player's idioms and the one equal to a built-in one are in every question here.
  void outcomesAgainstCounts() {
    QFETCH(bool, practice);
    QFETCH(int, play);
    Game g;
    g.folders.writeData(u"jukugo.txt"_s, twoBuiltins());
    g.folders.writeUser(u"NewTuikamondai.txt"_s, threeOfThePlayers());
    g.host.clock = QDateTime(QDate(2026, 12, 17), QTime(20, 0));
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    if (practice) {
      f.RadioButtonHonbanChange(false);
      f.EditRenshuLevel.text = u"4"_s;
      f.EditRenshuLevelKeyDown(ui::Key::Enter);
    }
    QCOMPARE(f.Jukugocho().size(), 0);
    const std::array<QString, 4> idioms = f.Mondai;
    QStringList sorted(idioms.begin(), idioms.end());
    sorted.sort();
    QCOMPARE(sorted, (QStringList{u"一期一会"_s, u"有言実行"_s, u"温故知新"_s, u"臨機応変"_s}));

    if (play == int(Play::Solve)) g.unscramble(true);
    if (play == int(Play::Miss)) {
      g.wander(1);
      f.PanelMojiClick(f.Ban.OutPanelNo);
    }
    if (play == int(Play::GiveUp)) f.BtnKaitoClick();
    int marksRight = 0;
    for (const ui::Label* l : f.LblHantei) marksRight += l->visible && l->text == u"◎"_s;
    if (play == int(Play::Solve)) QCOMPARE(marksRight, 4);
    if (play == int(Play::Miss)) QVERIFY(marksRight < 4);

    const Notebook& nb = f.Jukugocho();
    QCOMPARE(nb.size(), 4);
    int rights = 0;
    for (const QString& idiom : idioms) {
      const NotebookEntry e = nb.value(idiom);
      const NotebookCounts& counted = practice ? e.practice : e.real;
      const NotebookCounts& other = practice ? e.real : e.practice;
      QCOMPARE(counted.played, 1);
      QCOMPARE(counted.right + counted.missed, 1);
      QCOMPARE(other, NotebookCounts{});
      QCOMPARE(e.first, QDate(2026, 12, 17));
      QCOMPARE(e.last, QDate(2026, 12, 17));
      rights += counted.right;
    }
    // Each row marked ◎ spells a different idiom of the four.
    QCOMPARE(rights, marksRight);
    // What the game holds is what the file holds, at the latest once the window closes.
    f.FormCloseQuery();
    const auto bytes = readFileBytes(g.folders.userFile(kNotebookFileName));
    QVERIFY(bytes);
    QCOMPARE(parseNotebook(*bytes), std::optional<Notebook>(nb));
  }

  // A judged board's replay is no second give-up, and a replay then judged never happens: one
  // question, one count.
  void aQuestionCountsOnce() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(true);
    f.BtnKaitoClick();  // the replay of the judged question
    g.tick(30);
    for (const QString& idiom : f.Mondai) QCOMPARE(f.Jukugocho().value(idiom).real.played, 1);
    f.BtnShutudaiClick();
    f.BtnKaitoClick();                   // a give-up of the next question
    f.PanelMojiClick(f.Ban.OutPanelNo);  // a given-up board takes no drop
    for (const QString& idiom : f.Mondai) {
      QCOMPARE(f.Jukugocho().value(idiom).real.played, 1);
      QCOMPARE(f.Jukugocho().value(idiom).real.missed, 1);
    }
  }

  // Counts from an earlier game carry on, and the days widen.
  void countsCarryOverARestart() {
    Game g;
    g.folders.writeData(u"jukugo.txt"_s, twoBuiltins());
    g.folders.writeUser(u"NewTuikamondai.txt"_s, threeOfThePlayers());
    g.host.clock = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    QVERIFY(g.startAndPlay());
    g.unscramble(true);
    g.host.clock = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    QVERIFY(g.restart());
    g.tick(3);
    g.form->BtnKaitoClick();
    const NotebookEntry e = g.form->Jukugocho().value(u"臨機応変"_s);
    QCOMPARE(e.real, (NotebookCounts{2, 1, 1}));
    QCOMPARE(e.first, QDate(2026, 12, 1));
    QCOMPARE(e.last, QDate(2026, 12, 17));
  }

  // The game plays as before without the file, and the saved-game files do not change because
  // of it: the same play gives the same bytes with and without recording.
  void savedGamesStayAsTheyWere() {
    QList<QByteArray> withNotebook, withoutNotebook;
    for (bool blocked : {false, true}) {
      Game g(7);
      if (blocked) QVERIFY(QDir().mkpath(g.folders.userFile(kNotebookFileName) + u"/x"_s));
      QVERIFY(g.startAndPlay());
      g.unscramble(true);
      g.form->BtnShutudaiClick();
      g.form->BtnKaitoClick();
      auto& out = blocked ? withoutNotebook : withNotebook;
      for (const QString& name :
           {u"record1.dat"_s, u"record3.ini"_s, u"record.txt"_s, u"seiseki.dat"_s})
        out << readFileBytes(g.folders.userFile(name)).value_or("missing");
    }
    QCOMPARE(withNotebook, withoutNotebook);
  }

  // A damaged notebook is set aside and the player told once; play records into a fresh one.
  void aDamagedNotebookIsSetAsideAndTold() {
    Game g;
    g.folders.writeUser(kNotebookFileName, "kuminarabe jukugocho 1\n\xFF\xFE broken\n");
    QVERIFY(g.startAndPlay());
    QCOMPARE(g.host.messages.size(), 1);
    QVERIFY(g.host.messages.first().contains(u"jukugocho.damaged.txt"_s));
    QCOMPARE(readFileBytes(g.folders.userFile(u"jukugocho.damaged.txt"_s)).value_or(""),
             QByteArray("kuminarabe jukugocho 1\n\xFF\xFE broken\n"));
    g.unscramble(true);
    g.form->BtnShutudaiClick();
    g.form->BtnKaitoClick();
    g.form->FormCloseQuery();
    QCOMPARE(g.host.messages.size(), 1);
    QCOMPARE(loadNotebook(g.folders.dataFolda).notebook.size(), 8);
  }

  void aFailedSaveIsToldOnce_data() {
    QTest::addColumn<int>("questions");
    QTest::newRow("told at the next question's end") << 2;
    QTest::newRow("told as the window closes") << 1;
  }
  // Saving that fails is told once a game, and play goes on. The write runs beside the game, so
  // its failure is told at the next question's end, or as the window closes.
  void aFailedSaveIsToldOnce() {
    QFETCH(int, questions);
    Game g;
    QVERIFY(g.startAndPlay());
    // The file's place taken by a folder after the start: every write fails.
    QVERIFY(QDir().mkpath(g.folders.userFile(kNotebookFileName) + u"/x"_s));
    g.unscramble(true);
    if (questions == 2) {
      g.form->BtnShutudaiClick();
      g.form->BtnKaitoClick();
    }
    const auto told = [&g] { return g.host.messages.filter(u"熟語帳を保存できませんでした"_s); };
    QCOMPARE(told().size(), questions - 1);
    g.form->FormCloseQuery();
    QCOMPARE(told().size(), 1);
    QCOMPARE(g.form->Jukugocho().size(), 4 * questions);
  }
};

QTEST_GUILESS_MAIN(NotebookRecordingTest)
#include "test_notebook_recording.moc"
