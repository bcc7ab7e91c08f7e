// Closing saves the real-mode game; the next start offers it and restores it.
#include <QtTest>

#include "app/game_fixture.h"
#include "game/schedule.h"
#include "save/records.h"
#include "support/fetch.h"

namespace {

const QString kAsk = QStringLiteral("前回の続きからゲームを始めますか？");

// A file that cannot be opened reads as an empty array, so a size check on the result fails for a
// missing file too.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Damages a saved file: offset -2 removes it, -1 cuts it to `value` bytes, any other offset gets
// `value` as a little-endian 32-bit integer.
void damage(const GameFolders& folders, const QString& file, int offset, int value) {
  if (offset == -2) {
    QFile::remove(folders.userFile(file));
    return;
  }
  QByteArray bytes = readFile(folders.userFile(file));
  if (offset == -1) {
    bytes.truncate(value);
  } else {
    // Four bytes replace four, so the record keeps its length and every later field its offset.
    const qint32 v = qToLittleEndian(qint32(value));
    bytes.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
  }
  folders.writeUser(file, bytes);
}

}  // namespace

class ResumeTest : public QObject {
  Q_OBJECT

 private slots:
  void noFiles() {
    Game g;
    QVERIFY(g.startAndPlay());
    QVERIFY(g.host.questions.isEmpty());
    // These are the starting totals of grades 1 to 4. This array has grade 1 at index 0, while the
    // form's own HighScore has it at index 1.
    QCOMPARE(g.form->Seiseki.HighScore, (std::array<qint32, 4>{200, 350, 550, 800}));
    QCOMPARE(g.form->Seiseki.Tesu, (std::array<qint32, 4>{}));
    QVERIFY(g.form->BtnHint.enabled);
  }

  void closingSavesOnlyInRealModeAfterTheTitle() {
    Game g;
    QVERIFY(g.start());
    // The title ends on the third tick, so two leave the game just short of play.
    g.tick(2);
    g.form->FormCloseQuery();  // still the title phase: nothing may be overwritten
    QVERIFY(!QFile::exists(g.folders.userFile("record1.dat")));
    QVERIFY(!g.form->Timer1.enabled);

    Game p;
    QVERIFY(p.startAndPlay());
    p.form->RadioButtonHonbanChange(false);
    // Clears away whatever was written up to now, so that a file found below could only come from
    // closing in practice mode.
    QFile::remove(p.folders.userFile("record1.dat"));
    p.form->FormCloseQuery();
    QVERIFY(!QFile::exists(p.folders.userFile("record1.dat")));

    Game r;
    QVERIFY(r.startAndPlay());
    r.form->FormCloseQuery();
    // The full length of a record. Its last field is four 32-bit idiom numbers from offset 180,
    // which end at 196.
    QCOMPARE(readFile(r.folders.userFile("record1.dat")).size(), 196);
  }

  void resumeAQuestionInProgress_data() {
    QTest::addColumn<bool>("withHint");
    QTest::newRow("plain") << false;
    QTest::newRow("hints shown") << true;
  }
  void resumeAQuestionInProgress() {
    QFETCH(bool, withHint);
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    // Two cleared stages bring the game to stage 3, which a newly started game could not show by
    // chance.
    g.clearStage();
    g.clearStage();
    if (withHint) f.BtnHintClick();
    g.wander(2);
    // Copies rather than references, because they are compared after restart(), when the form is
    // fetched from `g` again.
    const auto map = f.Ban.Map;
    const auto mondai = f.Mondai;
    const auto history = f.Ban.MovePanelNo;
    const int total = f.TotalCount, moves = f.PanelMoveCount, level = f.Level;
    g.host.confirmAnswers = {true};
    QVERIFY(g.restart());
    TForm1& r = *g.form;
    QCOMPARE(g.host.questions, QStringList{kAsk});
    for (int c = 0; c < 16; ++c) QCOMPARE(r.Ban.Map[c].No, map[c].No);
    QCOMPARE(r.Mondai, mondai);
    QCOMPARE(r.Stage, 3);
    QCOMPARE(r.LblStage.text, QStringLiteral("第3問"));
    QCOMPARE(r.Level, level);
    QCOMPARE(r.TotalCount, total);
    QCOMPARE(r.PanelMoveCount, moves);
    QCOMPARE(r.LblTotalCount.text, QStringLiteral("%1手").arg(total));
    QVERIFY(r.Kaitothu);
    QVERIFY(boardIsLive(r));
    QVERIFY(tilesDrawnWhereModelSays(r));
    // Only the first `level` entries belong to this question. The answer replay runs on them, so
    // they have to survive the restart with the board.
    for (int k = 0; k < level; ++k) QCOMPARE(r.Ban.MovePanelNo[k], history[k]);
    QCOMPARE(r.LblHelp.text, QStringLiteral("[4個の四字熟語を横書きに揃えます。]"));
    QCOMPARE(r.BtnHint.enabled, !withHint);
    QVERIFY(!r.BtnRepeat.enabled);
    QCOMPARE(r.PanelHint[0].visible, withHint);
    QCOMPARE(r.IsShowHint, withHint);
    if (withHint)
      for (int t = 0; t < 16; ++t) QCOMPARE(r.TextMoji[t].fontColor, r.PanelHintColor[t / 4]);
    // Only the restored question's idioms count as used.
    QCOMPARE(r.ShutudaiCount + r.TuikaShutudaiCount, 4);
    g.unscramble(true);
    QVERIFY(r.StageClear);
    r.BtnShutudaiClick();
    // A restored stage has to lead on like one played without a break: cleared, stage 3 is
    // followed by 4.
    QCOMPARE(r.Stage, 4);
  }

  void declinedOfferKeepsTheFirstQuestion() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    f.HighScore[1] = 180;  // a record set earlier
    g.clearStage();
    g.host.confirmAnswers = {false};
    QVERIFY(g.restart());
    TForm1& r = *g.form;
    QCOMPARE(g.host.questions.size(), 1);
    QCOMPARE(r.Stage, 1);
    // The saved 180 stands in place of the starting 200: declining the game does not decline the
    // best totals.
    QCOMPARE(r.LblHighScore.text, QStringLiteral("180手"));
    QVERIFY(r.BtnHint.enabled);
    QCOMPARE(r.ShutudaiCount + r.TuikaShutudaiCount, 4);  // the first question's idioms
  }

  void finishedGameIsNotOffered() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    while (f.Stage < 10) g.clearStage();
    // Changed from its default so that the check after the restart can tell that settings are
    // restored even when no game is offered.
    f.CheckBoxSound.checked = false;
    // Solving the tenth question ends the whole game, which leaves nothing to continue.
    g.unscramble(true);
    QVERIFY(f.GameClear);
    QVERIFY(g.restart());
    QVERIFY(g.host.questions.isEmpty());
    QVERIFY(!g.form->CheckBoxSound.checked);
    QVERIFY(g.form->Seiseki.Tesu[0] > 0);
  }

  void givenUpAndJudgedQuestions_data() {
    QTest::addColumn<bool>("giveUp");
    QTest::addColumn<bool>("solvingFlagLeftSet");  // a damaged record1.dat
    QTest::newRow("given up") << true << false;
    QTest::newRow("judged") << false << false;
    QTest::newRow("judged, saved as still solving") << false << true;
  }
  void givenUpAndJudgedQuestions() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    const bool giveUp = FETCHED(bool, giveUp);
    if (giveUp) {
      f.BtnKaitoClick();
      f.BtnKaitoClick();  // stop: the save came from giving up
    } else {
      g.wander(1);
      // Dropping the waiting tile while the others are out of order judges the question without
      // clearing it, which is why the next question below is still stage 1.
      f.PanelMojiClick(f.Ban.OutPanelNo);
    }
    f.FormCloseQuery();
    if (FETCHED(bool, solvingFlagLeftSet)) {
      QByteArray bytes = readFile(g.folders.userFile("record1.dat"));
      // The record now claims that a judged question is still being solved. The restored game must
      // go by the judgement and keep the board locked.
      bytes[11] = 1;  // Kaitothu
      g.folders.writeUser("record1.dat", bytes);
    }
    // The form goes without another FormCloseQuery(), whose save would overwrite the edited bytes.
    g.form.reset();
    g.host.confirmAnswers = {true};
    QVERIFY(g.startAndPlay());
    TForm1& r = *g.form;
    QCOMPARE(r.LblHelp.text, QStringLiteral("[出題]ボタンをクリックすれば始まります。"));
    QVERIFY(!r.BtnHint.enabled);
    QVERIFY(!r.BtnRepeat.enabled);
    QVERIFY(!r.Kaitothu);
    const int moves = r.PanelMoveCount;
    // A cell beside the gap in the same row, so the click fails because of the lock and not
    // because of its place.
    g.clickCell(r.Ban.SpaceNo % 4 ? r.Ban.SpaceNo - 1 : r.Ban.SpaceNo + 1);
    QCOMPARE(r.PanelMoveCount, moves);  // the board takes no clicks
    r.BtnShutudaiClick();
    QCOMPARE(r.Stage, 1);
    QVERIFY(boardIsLive(r));
  }

  void damagedFilesAreNotOffered_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");  // -1: cut the file to `value` bytes
    QTest::addColumn<int>("value");
    // The offsets used here are those of 32-bit fields: 0 is the stage, 4 the level, 12 the grade,
    // 16 the first of the sixteen cells and 80 the waiting tile (16 + 16 * 4). Apart from the two
    // shortened files, each row puts a single field out of range and leaves the others whole.
    QTest::newRow("record1 short") << "record1.dat" << -1 << 100;
    QTest::newRow("grade 7") << "record1.dat" << 12 << 7;
    QTest::newRow("stage 11") << "record1.dat" << 0 << 11;
    QTest::newRow("level 500") << "record1.dat" << 4 << 500;
    QTest::newRow("tile 40 on a cell") << "record1.dat" << 16 << 40;
    // Tiles are numbered 0 to 15, so 16 is the first value that is out of range.
    QTest::newRow("waiting tile 16") << "record1.dat" << 80 << 16;
    QTest::newRow("record.txt short") << "record.txt" << -1 << 10;
  }
  void damagedFilesAreNotOffered() {
    Game g;
    QVERIFY(g.startAndPlay());
    // The saved game stands at stage 2, so the stage 1 found after the restart proves that nothing
    // of it was taken over.
    g.clearStage();
    g.form->FormCloseQuery();
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(int, value);
    damage(g.folders, file, offset, value);
    g.form.reset();
    // A yes is kept ready although no question is expected. If the damaged game were offered after
    // all, it would be resumed and the checks below would fail too.
    g.host.confirmAnswers = {true};
    QVERIFY(g.startAndPlay());
    QVERIFY(g.host.questions.isEmpty());
    TForm1& r = *g.form;
    QCOMPARE(r.Stage, 1);
    QVERIFY(boardIsLive(r));
    QVERIFY(r.BtnShutudai.enabled);
    QVERIFY(r.BtnHint.enabled);
  }

  // Clearing the last stage ends the game at stage 0, so the game never saves a cleared tenth
  // stage; resumed, the next question went on to an eleventh.
  void aClearedLastStageIsNotOffered() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.unscramble(true);
    QVERIFY(g.form->StageClear);
    g.form->FormCloseQuery();
    // Stage 10 is in range by itself. Only together with the cleared flag does it make a state
    // that cannot be continued.
    damage(g.folders, QStringLiteral("record1.dat"), 0, 10);
    g.form.reset();
    g.host.confirmAnswers = {true};
    QVERIFY(g.startAndPlay());
    QVERIFY(g.host.questions.isEmpty());
    QCOMPARE(g.form->Stage, 1);
    QVERIFY(boardIsLive(*g.form));
  }

  // A record that is not offered still keeps the player's best totals: each one the file holds
  // whole and in range is taken, and the next save writes it back.
  void bestTotalsSurviveADamagedRecord_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");  // as damage() takes it
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected");  // best totals of grades 1..4 after the restart
    // Each total differs from the starting 200, 350, 550 and 800, so a fallback to the defaults
    // cannot pass for a kept value.
    const QList<int> kept{105, 300, 500, 700};
    QTest::newRow("record.txt missing") << "record.txt" << -2 << 0 << kept;
    QTest::newRow("record.txt short") << "record.txt" << -1 << 10 << kept;
    QTest::newRow("record3.ini missing") << "record3.ini" << -2 << 0 << kept;
    QTest::newRow("tile 40 on a cell") << "record1.dat" << 16 << 40 << kept;
    // The four totals take bytes 96 to 111, so a file cut to 112 bytes still holds all of them.
    QTest::newRow("record1 cut after the totals") << "record1.dat" << -1 << 112 << kept;
    // 102 bytes hold the first total (96 to 99) and only half of the second. Grade 1 keeps its
    // 105, and the other three fall back to their starting values.
    QTest::newRow("record1 cut inside the totals")
        << "record1.dat" << -1 << 102 << QList<int>{105, 350, 550, 800};
    // Offset 100 is grade 2's total. The bad value costs that grade alone its record; its
    // neighbours are kept.
    QTest::newRow("grade 2 total negative")
        << "record1.dat" << 100 << -4 << QList<int>{105, 350, 500, 700};
  }
  void bestTotalsSurviveADamagedRecord() {
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QList<int>, expected);
    Game g;
    QVERIFY(g.startAndPlay());
    // Index 0 is no grade, so the four totals begin at index 1, while `expected` begins at 0.
    g.form->HighScore = {0, 105, 300, 500, 700};  // four finished games with new bests
    g.form->FormCloseQuery();
    damage(g.folders, file, offset, value);
    // On the rows that remove a file, this makes sure it is really gone, since a misspelt name
    // would otherwise leave the record undamaged and the row without meaning.
    QVERIFY(offset != -2 || !QFile::exists(g.folders.userFile(file)));
    g.form.reset();
    g.host.confirmAnswers = {true};
    QVERIFY(g.startAndPlay());
    QVERIFY(g.host.questions.isEmpty());
    TForm1& r = *g.form;
    for (int grade = 1; grade <= 4; ++grade) QCOMPARE(r.HighScore[grade], expected[grade - 1]);
    QCOMPARE(r.LblHighScore.text, QStringLiteral("%1手").arg(expected[0]));
    // Saves again straight away to show that the kept totals reach the new file and not just the
    // window.
    r.FormCloseQuery();
    TDataRec1 saved;
    QCOMPARE(readInto(readFile(g.folders.userFile("record1.dat")), saved), 196);
    for (int grade = 1; grade <= 4; ++grade)
      QCOMPARE(saved.HighScore[grade - 1], expected[grade - 1]);
  }

  void repeatedIdiomInARecordKeepsCountsInStep() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.form->FormCloseQuery();
    QByteArray bytes = readFile(g.folders.userFile("record1.dat"));
    const qint32 first = qFromLittleEndian<qint32>(bytes.constData() + 180);
    // Writes the first idiom's number over the three that follow it, at 184, 188 and 192.
    for (int i = 1; i < 4; ++i) bytes.replace(180 + 4 * i, 4, bytes.mid(180, 4));
    g.folders.writeUser("record1.dat", bytes);
    g.form.reset();
    g.host.confirmAnswers = {true};
    QVERIFY(g.startAndPlay());
    TForm1& r = *g.form;
    // The count has to equal the number of flags set. Counting the one repeated idiom four times
    // would leave it three too high.
    QCOMPARE(r.ShutudaiCount, int(std::count(r.ShutudaiSumi.begin(), r.ShutudaiSumi.end(), true)));
    QVERIFY(r.ShutudaiSumi[first]);
    for (int q = 0; q < 200; ++q) {  // every question still finds four unused idioms
      // A cleared stage would move the game on. With the flag off, the button sets another
      // question each time, and 200 rounds draw 800 idioms.
      r.StageClear = false;
      r.BtnShutudaiClick();
      QVERIFY(boardIsLive(r));
    }
  }

  void backFromPracticeAfterResume() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.clearStage();
    g.host.confirmAnswers = {true};
    QVERIFY(g.restart());
    TForm1& r = *g.form;
    // The restored real-mode board. The practice question below replaces it on screen, and
    // switching back has to bring it out again.
    const auto map = r.Ban.Map;
    r.RadioButtonHonbanChange(false);
    r.EditRenshuLevel.text = "3";
    r.EditRenshuLevelKeyDown(ui::Key::Enter);
    r.RadioButtonHonbanChange(true);
    for (int c = 0; c < 16; ++c) QCOMPARE(r.Ban.Map[c].No, map[c].No);
    QCOMPARE(r.Stage, 2);
  }

  // The waiting tile clicked behind the title picture judges the first question; the resumed
  // question is another board, and a board being solved shows no row marks.
  void aDropBehindTheTitleLeavesNoMarksOnTheResumedQuestion() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.clearStage();
    g.form->FormCloseQuery();
    g.form->FormDestroy();
    // start() without the play phase, so that the title is still up when the waiting tile is
    // clicked.
    QVERIFY(g.start());
    TForm1& r = *g.form;
    r.PanelMojiClick(r.Ban.OutPanelNo);
    QVERIFY(r.LblHantei[0]->visible);
    g.host.confirmAnswers = {true};
    // The third tick ends the title, and the offer is made and accepted there. The marks from the
    // first question have to be gone after it.
    g.tick(3);
    QCOMPARE(r.Stage, 2);
    QVERIFY(boardIsLive(r));
    for (const ui::Label* mark : r.LblHantei) QVERIFY(!mark->visible);
  }

  // Enter waits for the first slide: a resumed question whose only moves are the hint's charge
  // is not judged by it.
  void enterAfterAResumedHintWaitsForASlide() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.clearStage();
    g.form->BtnHintClick();
    g.host.confirmAnswers = {true};
    QVERIFY(g.restart());
    TForm1& r = *g.form;
    // The counter is above zero although no tile has moved, so Enter cannot rely on this number to
    // tell whether the player has begun.
    QCOMPARE(r.PanelMoveCount, kHintCost);
    r.BoardKeyDown(TForm1::DropKey::Enter);
    QVERIFY(boardIsLive(r));
    g.wander(1);
    r.BoardKeyDown(TForm1::DropKey::Enter);
    // After one real slide Enter drops the waiting tile, and the row marks show that the question
    // was judged.
    QVERIFY(r.LblHantei[0]->visible);
  }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "test_resume.moc"
