// Stages, grades, game clear, records and the new-record flash; practice mode and back.
#include <QtTest>

#include "app/game_fixture.h"
#include "save/date_time.h"
#include "support/fetch.h"

namespace {

// Grades count from 1 but the list's items from 0, so grade 3 is item 2.
void chooseGrade(TForm1& f, int kyu) {
  f.ComboBoxKyuClosePopup(kyu - 1);
}

void toPractice(TForm1& f) {
  f.RadioButtonHonbanChange(false);
}

void toReal(TForm1& f) {
  f.RadioButtonHonbanChange(true);
}

// Plays stage 10 of a game with `totalBefore` moves already counted.
void finishGame(Game& g, int totalBefore) {
  TForm1& f = *g.form;
  while (f.Stage < 10) g.clearStage();
  // With Level 14 and a wanted total of 200 the count starts at 185, and 14 slides and the drop
  // bring it to 200.
  f.TotalCount = totalBefore - f.Level - 1;  // the solution adds Level slides and the drop
  g.unscramble(true);
}

}  // namespace

// Each test plays on a Game of its own, so records and stages do not carry over. Time passes only
// through tick(), which lets a test stop at an exact step of the flash.
class GameProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void stageSchedule_data() {
    QTest::addColumn<int>("kyu");
    QTest::addColumn<QList<int>>("levels");
    QTest::newRow("初級") << 1 << QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("中級") << 2 << QList<int>{16, 16, 17, 17, 18, 18, 19, 19, 20, 20};
    QTest::newRow("上級") << 3 << QList<int>{21, 21, 22, 22, 23, 23, 24, 24, 25, 25};
    QTest::newRow("最上級") << 4 << QList<int>{26, 26, 27, 27, 28, 28, 29, 29, 30, 30};
  }
  void stageSchedule() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    QFETCH(int, kyu);
    if (kyu != 1)
      chooseGrade(f, kyu);
    else {  // grade 1 is already chosen: start a fresh game the way a player would
      // Stage 0 is also where a finished game leaves the counter, so the button goes on to stage 1
      // here as it does after a game clear.
      f.StageClear = true;
      f.Stage = 0;
      f.BtnShutudaiClick();
    }
    QFETCH(QList<int>, levels);
    for (int stage = 1; stage <= 10; ++stage) {
      QCOMPARE(f.Stage, stage);
      QCOMPARE(f.LblStage.text, QStringLiteral("第%1問").arg(stage));
      QCOMPARE(f.Level, levels[stage - 1]);
      g.unscramble(true);
      // After stage 10 the button is left alone: pressing it would begin a new game and reset
      // GameClear before it is checked.
      if (stage < 10) f.BtnShutudaiClick();
    }
    QVERIFY(f.GameClear);
    QCOMPARE(f.Stage, 0);
  }

  void wrongAnswerRepeatsTheStage() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    for (int i = 0; i < 3; ++i) g.clearStage();
    QCOMPARE(f.Stage, 4);
    const int level = f.Level;
    // One slide does not undo the scramble, so the waiting tile dropped next makes a wrong answer.
    g.wander(1);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    // Taken after the drop, so the failed attempt's moves are in it; repeating the stage must
    // neither refund nor add any.
    const int total = f.TotalCount;
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 4);
    QCOMPARE(f.Level, level);
    QCOMPARE(f.TotalCount, total);
    QCOMPARE(f.LblStage.text, QStringLiteral("第4問"));
  }

  void countingRules() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    f.BtnHintClick();
    // A hint costs ten moves, both in the question's count and in the game's total.
    QCOMPARE(f.PanelMoveCount, 10);
    QCOMPARE(f.TotalCount, 10);
    QCOMPARE(f.LblTotalCount.text, QStringLiteral("10手"));
    g.wander(2);
    QVERIFY(f.BtnRepeat.enabled);
    f.BtnRepeatClick();
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("0"));
    // Starting the question over resets only its own count: the hint's 10 and the 2 slides stay in
    // the total.
    QCOMPARE(f.TotalCount, 12);
    QVERIFY(!f.BtnRepeat.enabled);
    for (int c = 0; c < 16; ++c) QCOMPARE(f.Ban.Map[c].No, f.Ban.ShutudaiPanelNo[c]);
    QVERIFY(tilesDrawnWhereModelSays(f));
    QVERIFY(f.PanelHint[0].visible);  // hints stay shown

    toPractice(f);
    f.EditRenshuLevel.text = QStringLiteral("5");
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
    f.BtnHintClick();
    QCOMPARE(f.PanelMoveCount, 0);
  }

  void gameClearWithAndWithoutRecord_data() {
    QTest::addColumn<int>("earlierTesu");  // 0: no earlier finished game
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("newRecord");
    QTest::addColumn<int>("expectedTesu");
    // Grade 1 starts with a record of 200, and only a lower total breaks it. In the third row the
    // earlier best of 250 is above that, so the record is still 200 when 150 beats it.
    QTest::newRow("first game above the record") << 0 << 250 << false << 250;
    QTest::newRow("equal to the record") << 0 << 200 << false << 200;
    QTest::newRow("below the record") << 250 << 150 << true << 150;
    QTest::newRow("same as the best keeps its date") << 150 << 150 << false << 150;
  }
  void gameClearWithAndWithoutRecord() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    QFETCH(int, earlierTesu);
    const double earlierDate = 40000.5;
    if (earlierTesu) {
      // Tesu and Kaiden count grades from 0 and HighScore from 1, so index 0 here and index 1
      // below are both grade 1.
      f.Seiseki.Tesu[0] = earlierTesu;
      f.Seiseki.Kaiden[0] = earlierDate;
      f.HighScore[1] = std::min(200, earlierTesu);  // the record follows the best finished game
    }
    QFETCH(int, total);
    // Noted before the game ends, because the clear updates HighScore at once while the label
    // keeps the old figure.
    const int recordBefore = f.HighScore[1];
    finishGame(g, total);
    QCOMPARE(f.TotalCount, total);
    QVERIFY(f.GameClear);
    QCOMPARE(f.Stage, 0);
    QCOMPARE(g.host.sounds.last(), QStringLiteral("fanfare5.wav"));
    QVERIFY(!g.host.sounds.contains(QStringLiteral("fanfare4.wav")) ||
            g.host.sounds.lastIndexOf("fanfare4.wav") < g.host.sounds.lastIndexOf("fanfare5.wav"));
    QCOMPARE(f.ImgTitle.image, QStringLiteral("GameClear.png"));
    QCOMPARE(f.ImgTitleShowCount, 0);
    QVERIFY(!f.BtnKaito.enabled);
    QCOMPARE(f.Seiseki.Tesu[0], FETCHED(int, expectedTesu));
    // An earlier best that was not beaten keeps its date, as 150 against 150 does. With
    // earlierTesu 0 there is nothing to keep, so the game just finished is dated by the host's
    // clock.
    const bool sameBest = earlierTesu && total >= earlierTesu;
    QCOMPARE(f.Seiseki.Kaiden[0] == earlierDate, sameBest);
    if (!sameBest) QCOMPARE(f.Seiseki.Kaiden[0], toDayCount(g.host.clock));
    QFETCH(bool, newRecord);
    QCOMPARE(f.RectNewRecord.visible, newRecord);
    // earlierTesu 0 stands for no earlier game, so it is replaced by 200 first; min(200, 0) would
    // expect a record of 0.
    QCOMPARE(f.HighScore[1], newRecord ? total : std::min(200, earlierTesu ? earlierTesu : 200));
    QCOMPARE(f.BtnShutudai.enabled, !newRecord);
    QCOMPARE(f.LblHighScore.text,
             QStringLiteral("%1手").arg(recordBefore));  // until the next press
    if (!newRecord) {
      QCOMPARE(f.LblHelp.text,
               QStringLiteral("レベルを選んで[出題]ボタンをクリックすれば始まります。"));
      QCOMPARE(f.Timer1.interval, 1000);
      return;
    }
    QCOMPARE(f.Seiseki.HighScore[0], total);
    QCOMPARE(f.DataRec1.HighScore[0], total);
    QCOMPARE(g.host.sleeps.mid(g.host.sleeps.size() - 2), (QList<int>{500, 200}));
    QCOMPARE(f.Timer1.interval, 700);
    const ui::Argb fills[5] = {0xFF7FFF00, 0xFFF0FFFF, 0xFF7FFF00, 0xFFF0FFFF, 0xFF7FFF00};
    // Five ticks make the flash: the total is hidden at steps 0 and 2 and shown at 1 and 3, while
    // the button stays locked. The fifth tick shows the total for good, frees the button and puts
    // the interval back to 1000.
    for (int step = 0; step < 5; ++step) {
      g.tick();
      QCOMPARE(f.RectNewRecord.fill, fills[step]);
      if (step < 4) {
        QCOMPARE(f.LblTotalCount.visible, step % 2 == 1);
        QVERIFY(!f.BtnShutudai.enabled);
      }
    }
    QVERIFY(f.LblTotalCount.visible);
    QVERIFY(f.BtnShutudai.enabled);
    QCOMPARE(f.Timer1.interval, 1000);
    g.tick(3);  // the flash is over: nothing more changes, the picture stays
    QCOMPARE(f.RectNewRecord.fill, fills[4]);
    QVERIFY(f.ImgTitle.visible);

    f.BtnShutudaiClick();  // a new game
    QCOMPARE(f.Stage, 1);
    QCOMPARE(f.Level, 5);
    QCOMPARE(f.TotalCount, 0);
    QCOMPARE(f.LblTotalCount.text, QStringLiteral("0手"));
    QVERIFY(!f.RectNewRecord.visible);
    QVERIFY(!f.GameClear);
    QCOMPARE(f.LblHighScore.text, QStringLiteral("%1手").arg(total));
  }

  void flashInterrupted_data() {
    QTest::addColumn<bool>("byGrade");
    QTest::newRow("grade change") << true;
    QTest::newRow("switch to practice") << false;
  }
  void flashInterrupted() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    finishGame(g, 100);
    // A total of 100 beats the record of 200, so the flash is running, and two of its five ticks
    // leave it half done.
    g.tick(2);
    if (FETCHED(bool, byGrade))
      chooseGrade(f, 2);
    else
      toPractice(f);
    // Leaving early must undo what the flash changed, or the player would be left with a locked
    // button and the faster timer.
    QVERIFY(f.BtnShutudai.enabled);
    QCOMPARE(f.Timer1.interval, 1000);
    QVERIFY(!f.GameClear);
    QVERIFY(!f.RectNewRecord.visible);
  }

  void wrongTenthStageIsNoGameClear() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    while (f.Stage < 10) g.clearStage();
    g.wander(1);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    QVERIFY(!f.GameClear);
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 10);
  }

  void gradeChange() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.clearStage();
    g.wander(3);
    chooseGrade(f, 1);  // the same grade: nothing happens
    QCOMPARE(f.Stage, 2);
    chooseGrade(f, 3);
    QCOMPARE(f.Kyu, 3);
    QCOMPARE(f.Stage, 1);
    QCOMPARE(f.Level, 21);
    QCOMPARE(f.TotalCount, 0);
    QCOMPARE(f.LblTotalCount.text, QStringLiteral("0手"));
    QCOMPARE(f.LblHighScore.text, QStringLiteral("550手"));
    QVERIFY(f.Kaitothu);
    QVERIFY(boardIsLive(f));
  }

  void practiceAndBack() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.clearStage();
    // An even number of slides brings the board back to the scramble, so its history still solves
    // the question after practice.
    g.wander(4);
    // Practice plays on the same Ban and Mondai, so the real game's board, idioms and total are
    // noted here to be compared after the return.
    const auto map = f.Ban.Map;
    const auto mondai = f.Mondai;
    const int total = f.TotalCount;
    toPractice(f);
    QVERIFY(f.EditRenshuLevel.visible);
    QVERIFY(!f.ComboBoxKyu.enabled);
    QCOMPARE(f.LblHelp.text, QStringLiteral("[100手以下で問題の希望手数を入力すれば始まります。]"));
    QCOMPARE(f.Level, 0);
    f.BtnShutudaiClick();  // no count yet: only the instruction changes
    QCOMPARE(f.Mondai, mondai);
    f.EditRenshuLevel.text = QStringLiteral(" 7 ");
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
    // The player asks for 7 moves in all; the drop is one of them, which leaves 6 slides of
    // scramble.
    QCOMPARE(f.Level, 6);
    QVERIFY(!f.ComboBoxKyu.enabled);
    QVERIFY(!f.LblStage.visible);
    g.unscramble(true);
    toReal(f);
    for (int c = 0; c < 16; ++c) QCOMPARE(f.Ban.Map[c].No, map[c].No);
    QCOMPARE(f.Mondai, mondai);
    QCOMPARE(f.PanelMoveCount, 4);
    QCOMPARE(f.TotalCount, total);
    QCOMPARE(f.Stage, 2);
    QCOMPARE(f.Kyu, 1);
    QVERIFY(f.Kaitothu);
    QCOMPARE(f.LblHelp.text, QStringLiteral("[4個の四字熟語を横書きに揃えます]"));
    QVERIFY(boardIsLive(f));
    QVERIFY(tilesDrawnWhereModelSays(f));
    QVERIFY(f.BtnKaito.enabled);
    g.unscramble(true);  // the restored history still solves it
    QVERIFY(f.StageClear);
  }

  void practiceAfterGameClearStartsANewGame() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    finishGame(g, 300);
    toPractice(f);
    // A finished game has nothing to come back to, so its total goes to 0 already on entering
    // practice.
    QCOMPARE(f.TotalCount, 0);
    toReal(f);
    QCOMPARE(f.LblHelp.text, QStringLiteral("[出題]ボタンをクリックすれば始まります"));
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 1);
    QCOMPARE(f.Level, 5);
  }

  // Counts from 1 to 100 are taken and give a Level one less, 0 to 99; full-width digits count the
  // same as half-width ones, alone or mixed.
  void practiceCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");  // -1: refused
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("101") << "101" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("full-width digits") << QStringLiteral("７") << 6;
    QTest::newRow("full-width 100") << QStringLiteral("１００") << 99;
    QTest::newRow("full-width 101") << QStringLiteral("１０１") << -1;
    QTest::newRow("half and full width mixed") << QStringLiteral("1０") << 9;
    QTest::newRow("full-width minus") << QStringLiteral("－５") << -1;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("100") << "100" << 99;
    QTest::newRow("blanks around 7") << "  7 " << 6;
  }
  void practiceCounts() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    toPractice(f);
    f.EditRenshuLevel.text = FETCHED(QString, text);
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
    QFETCH(int, level);
    if (level < 0) {
      QCOMPARE(g.host.messages,
               QStringList{QStringLiteral("100手以下で半角数字だけを入力してください。")});
      // An accepted "1" gives Level 0 too, so the message above is what tells a refusal from it.
      QCOMPARE(f.Level, 0);
      return;
    }
    QVERIFY(g.host.messages.isEmpty());
    QCOMPARE(f.Level, level);
    QVERIFY(boardIsLive(f));
    f.EditRenshuLevelKeyDown(ui::Key::Enter);  // Enter again: another question of the same count
    QCOMPARE(f.Level, level);
  }
};

QTEST_GUILESS_MAIN(GameProgressTest)
#include "test_game_progress.moc"
