// Dropping the waiting tile: marks, side texts, result sound and picture, saving, colours.
#include <QtTest>

#include "app/game_fixture.h"

// Plays single questions through TForm1's own handlers and checks what the judgement leaves on the
// form, in the fake host's records and on disk. Each slot builds a fresh Game, which must start
// before the form is used. unscramble(true) solves the board and drops the waiting tile, while
// unscramble(false) leaves the drop to the test, so that it can watch the judgement from inside.
class JudgingTest : public QObject {
  Q_OBJECT

 private slots:
  void marksComeHalfASecondAfterTheRepaint() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(false);
    // Both flags start false, so the checks after the click also fail if the pump never ran.
    bool marksHiddenAtPump = false;
    bool tileDroppedAtPump = false;
    g.host.onPump = [&] {
      marksHiddenAtPump = !f.LblHantei[0]->visible;
      tileDroppedAtPump = f.PanelMoji[f.Ban.OutPanelNo].y >= 0;
      f.BtnShutudaiClick();  // delivered by the pump: ignored while judging
      f.BtnHintClick();
    };
    // Cleared so that the list holds only the drop's own waits; the comparison below then demands
    // exactly one, of 500.
    g.host.sleeps.clear();
    f.PanelMojiClick(f.Ban.OutPanelNo);
    QVERIFY(marksHiddenAtPump);
    QVERIFY(tileDroppedAtPump);
    QCOMPARE(g.host.sleeps, QList<int>{500});
    for (ui::Label* l : f.LblHantei) {
      QVERIFY(l->visible);
      QCOMPARE(l->text, QStringLiteral("◎"));
    }
    QVERIFY(f.StageClear);
    QVERIFY(!f.Kaitothu);
    QCOMPARE(f.Stage, 1);  // the press inside the pump set no new question
    // Taken as a one-item list, so that no sound at all gives a failed comparison, where last()
    // needs a non-empty list.
    QCOMPARE(g.host.sounds.mid(g.host.sounds.size() - 1), QStringList{"fanfare4.wav"});
    QCOMPARE(f.ImgTitle.image, QStringLiteral("seikai.png"));
    QVERIFY(f.ImgTitle.visible);
    QCOMPARE(f.ImgTitleShowCount, 1);
  }

  void answersAndColoursAfterJudging() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(true);
    for (int i = 0; i < 4; ++i) {
      QVERIFY(f.PanelHint[i].visible);
      QCOMPARE(f.PanelHint[i].text, f.Yomigana[i] + " " + f.Mondai[i] + "\r\n" + f.HintBun[i]);
    }
    // Four tiles share each hint's colour: tiles 0 to 3 take colour 0, tiles 12 to 15 colour 3.
    for (int t = 0; t < 16; ++t) QCOMPARE(f.TextMoji[t].fontColor, f.PanelHintColor[t / 4]);
    QVERIFY(f.IsShowHint);
    QVERIFY(!f.BtnHint.enabled);
    QVERIFY(!f.BtnRepeat.enabled);
    QVERIFY(f.BtnKaito.enabled);
  }

  void wrongBoard() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.wander(1);  // one step away from the scramble: surely not solved unless level 0
    f.PanelMojiClick(f.Ban.OutPanelNo);
    int wrong = 0;
    for (ui::Label* l : f.LblHantei) wrong += l->text == QStringLiteral("×");
    // One misplaced step can leave some rows correct, so the count of wrong rows is not fixed.
    QVERIFY(wrong > 0);
    QVERIFY(!f.StageClear);
    QCOMPARE(g.host.sounds.last(), QStringLiteral("ending1.wav"));
    QCOMPARE(f.ImgTitle.image, QStringLiteral("fuseikai.png"));
  }

  void resultPictureCountdownAndPointer() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(true);
    // The picture outlasts four ticks and goes on the fifth, which also returns the count to 0.
    g.tick(4);
    QVERIFY(f.ImgTitle.visible);
    g.tick();
    QVERIFY(!f.ImgTitle.visible);
    QCOMPARE(f.ImgTitleShowCount, 0);

    f.BtnShutudaiClick();
    g.unscramble(true);
    f.ImgTitleMouseEnter();
    QVERIFY(!f.ImgTitle.visible);
    QCOMPARE(f.ImgTitleShowCount, 1);  // the countdown runs on without visible effect
  }

  void savesInRealModeOnly() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(true);
    QCOMPARE(QFileInfo(g.folders.userFile("record1.dat")).size(), 196);
    QCOMPARE(QFileInfo(g.folders.userFile("seiseki.dat")).size(), 64);
    QVERIFY(QFile::exists(g.folders.userFile("record3.ini")));
    QVERIFY(QFile::exists(g.folders.userFile("record.txt")));
    QVERIFY(!f.FileSaving);

    Game practice;
    QVERIFY(practice.startAndPlay());
    TForm1& p = *practice.form;
    p.RadioButtonHonbanChange(false);  // this switch saves the real-mode game
    // The file must be gone before the practice question is judged, or the one left by the switch
    // would fail the check below.
    QFile::remove(practice.folders.userFile("record1.dat"));
    p.EditRenshuLevel.text = "3";
    p.EditRenshuLevelKeyDown(ui::Key::Enter);
    practice.unscramble(true);
    QVERIFY(!QFile::exists(practice.folders.userFile("record1.dat")));
    // Shows that the practice board really was judged, so the absent file is not just a drop that
    // never happened.
    QCOMPARE(practice.host.sounds.last(), QStringLiteral("fanfare4.wav"));
  }

  void saveFailureIsReportedAndPlayGoesOn() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    // The per-user folder replaced by a file: nothing can be written there, even as root.
    QDir(g.folders.dataFolda).removeRecursively();
    QFile blocker(g.folders.dataFolda);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    g.unscramble(true);
    // A real-mode judgement writes several files, yet the player gets a single message.
    QCOMPARE(g.host.messages.size(), 1);
    QVERIFY(g.host.messages[0].contains(QStringLiteral("保存できませんでした")));
    QVERIFY(!f.FileSaving);
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, 2);
  }

  void hintsShownBeforeTheDropKeepTheirColours() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    f.BtnHintClick();
    QVERIFY(f.IsShowHint);
    g.unscramble(true);
    // Judging shows the hints itself, so here it meets hints already open and must end with the
    // same colours.
    for (int t = 0; t < 16; ++t) QCOMPARE(f.TextMoji[t].fontColor, f.PanelHintColor[t / 4]);
  }
};

// Supplies a main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(JudgingTest)
#include "test_judging.moc"
