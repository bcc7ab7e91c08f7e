// Starting the game: the designed window, defaults, folders, the title phase, tile moves and
// setting questions.
#include <QtTest>

#include "app/game_fixture.h"
#include "support/fetch.h"

class StartAndBoardTest : public QObject {
  Q_OBJECT

 private slots:
  void designedGeometry() {
    Game g;
    QVERIFY(g.start());
    TForm1& f = *g.form;
    QCOMPARE(f.Form.caption, QStringLiteral("くみならべ"));
    QCOMPARE(f.PanelMoji[6].width, 80.0);
    QCOMPARE(f.PanelMoji[6].absolutePosition(), QPointF(220, 200));
    // The text sits 16 in from either side of the 80 wide tile: 16 + 48 + 16.
    QCOMPARE(QRectF(f.TextMoji[6].x, f.TextMoji[6].y, f.TextMoji[6].width, f.TextMoji[6].height),
             QRectF(16, 12, 48, 56));
    // Captions follow one another at their own height, 78.5, so they touch without overlapping.
    // The row marks below step by 80, the width of a tile.
    const double hintY[4] = {142, 220.5, 299, 377.5};
    const double markY[4] = {121, 201, 281, 361};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(f.PanelHint[i].x, 385.0);
      QCOMPARE(f.PanelHint[i].y, hintY[i]);
      QCOMPARE(f.PanelHint[i].width, 215.0);
      QCOMPARE(f.PanelHint[i].height, 78.5);
      QVERIFY(!f.PanelHint[i].visible);
      QCOMPARE(QPointF(f.LblHantei[i]->x, f.LblHantei[i]->y), QPointF(0, markY[i]));
      QCOMPARE(f.LblHantei[i]->width, 57.0);
      QCOMPARE(f.LblHantei[i]->text, QStringLiteral("◎"));
      QVERIFY(!f.LblHantei[i]->visible);
    }
    // Four buttons share a width of 601, which makes 150.25 each. The next row shares the same
    // width among three.
    for (ui::Button* b : {&f.BtnHint, &f.BtnRepeat, &f.BtnKaito, &f.BtnShutudai})
      QCOMPARE(b->width, 150.25);
    for (ui::Button* b : {&f.BtnSeiseki, &f.BtnTuikaMondai, &f.BtnHelp})
      QCOMPARE(b->width, 601.0 / 3);
    // The last of the three buttons has to end exactly at the right edge, with no gap left by the
    // division.
    QCOMPARE(f.BtnHelp.x + f.BtnHelp.width, 601.0);
  }

  void defaultsAndFolders() {
    Game g;
    QVERIFY(!QDir(g.folders.documents + QStringLiteral("/ほしかげ舎")).exists());
    QVERIFY(g.start());
    TForm1& f = *g.form;
    QVERIFY(QDir(g.folders.dataFolda).exists());
    QCOMPARE(f.DataFolda, g.folders.dataFolda);
    QVERIFY(f.Folda.endsWith(QLatin1Char('/')));
    QCOMPARE(f.LblHighScore.text, QStringLiteral("200手"));
    QCOMPARE(f.Kyu, 1);
    QCOMPARE(f.Level, 5);
    QCOMPARE(f.Stage, 1);
    // Index 0 of the array is left out because grades are numbered from 1.
    QCOMPARE((std::array<int, 4>{f.HighScore[1], f.HighScore[2], f.HighScore[3], f.HighScore[4]}),
             (std::array<int, 4>{200, 350, 550, 800}));
    QVERIFY(f.Title);
    QVERIFY(!f.Renshu);
    // The first question is already set and being solved while the title still covers the board.
    QVERIFY(f.Kaitothu);
    QVERIFY(boardIsLive(f));
    QVERIFY(tilesDrawnWhereModelSays(f));
    QVERIFY(f.Timer1.enabled);
    QCOMPARE(f.Timer1.interval, 1000);
  }

  void missingJukugoStopsBeforeTheWindow_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::newRow("missing") << QByteArray();
    // A question needs four idioms, so a file with three cannot supply even one.
    QTest::newRow("three idioms") << makeJukugo(3);
  }
  void missingJukugoStopsBeforeTheWindow() {
    Game g;
    QFile::remove(g.folders.dataFile(QStringLiteral("jukugo.txt")));
    QFETCH(QByteArray, content);
    if (!content.isEmpty()) g.folders.writeData(QStringLiteral("jukugo.txt"), content);
    QVERIFY(!g.start());
    QCOMPARE(g.host.messages.size(), 1);
    QVERIFY(g.host.messages[0].contains(QStringLiteral("jukugo.txt")));
    // With the timer off, the title phase cannot run on and open a game that has no idioms.
    QVERIFY(!g.form->Timer1.enabled);
  }

  void titlePhase() {
    Game g;
    QVERIFY(g.start());
    TForm1& f = *g.form;
    g.tick(2);
    f.ImgTitleMouseEnter();  // the pointer cannot shorten the title
    QVERIFY(f.Title);
    QVERIFY(f.ImgTitle.visible);
    QVERIFY(f.ImgLogo.exists);
    QVERIFY(!f.BtnShutudai.enabled);
    // The third one-second tick ends the title. Until then the question button stays disabled, and
    // the pointer changes nothing.
    g.tick();
    QVERIFY(!f.Title);
    QVERIFY(!f.ImgTitle.visible);
    QVERIFY(f.ImgTitle.image.isEmpty());
    QVERIFY(!f.ImgLogo.exists);
    QVERIFY(!f.BtnRepeat.enabled);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.BtnShutudai, &f.BtnKaito, &f.BtnSeiseki, &f.BtnTuikaMondai, &f.BtnHelp, &f.BtnHint,
             &f.GroupBoxRenshu, &f.ComboBoxKyu})
      QVERIFY2(c->enabled, qPrintable(c->name));
    QVERIFY(g.host.questions.isEmpty());  // no saved game yet
  }

  void clicksSlideOnlyBesideTheGap_data() {
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("clickedCell");
    QTest::addColumn<bool>("moves");
    // Cells are numbered 0 to 15 row by row, so 3 and 4 differ by one but lie at opposite ends of
    // two rows. A test on the difference alone would let this tile slide.
    QTest::newRow("row wrap left") << 4 << 3 << false;
    QTest::newRow("row wrap right") << 3 << 4 << false;
    // Cell 5 is row 1, column 1 and cell 0 is row 0, column 0: they touch only at a corner.
    QTest::newRow("diagonal") << 5 << 0 << false;
    QTest::newRow("two away") << 5 << 7 << false;
    QTest::newRow("right neighbour") << 0 << 1 << true;
    QTest::newRow("below") << 5 << 9 << true;
  }
  void clicksSlideOnlyBesideTheGap() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    QFETCH(int, space);
    QFETCH(int, clickedCell);
    // placeGap() also zeroes the counters, so the 1 or 0 checked below comes from the tested click
    // alone.
    placeGap(f, space);
    // Read before the click, because a slide leaves -1 in this cell.
    const int tile = f.Ban.Map[clickedCell].No;
    g.host.sounds.clear();
    g.clickCell(clickedCell);
    // On a live board the click sounds the same whether or not the tile can move. The refusal
    // sound belongs to a finished board.
    QCOMPARE(g.host.sounds, QStringList{QStringLiteral("click.wav")});
    QVERIFY(f.Kaitothu);
    QFETCH(bool, moves);
    QCOMPARE(f.Ban.SpaceNo, moves ? clickedCell : space);
    QCOMPARE(f.PanelMoveCount, moves ? 1 : 0);
    QCOMPARE(f.TotalCount, moves ? 1 : 0);
    QCOMPARE(f.BtnRepeat.enabled, moves);
    if (moves) {
      QCOMPARE(f.Ban.Map[space].No, tile);
      QCOMPARE(f.Ban.Map[clickedCell].No, -1);
      QCOMPARE(QPointF(f.PanelMoji[tile].x, f.PanelMoji[tile].y),
               QPointF(f.Ban.Map[space].X, f.Ban.Map[space].Y));
    }
    QVERIFY(boardIsLive(f));
    QVERIFY(tilesDrawnWhereModelSays(f));
  }

  void countsByMode() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.wander(3);
    QCOMPARE(f.LblMoveCount.text, QStringLiteral("3"));
    QCOMPARE(f.LblTotalCount.text, QStringLiteral("3手"));
    f.RadioButtonHonbanChange(false);
    f.EditRenshuLevel.text = QStringLiteral("4");
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
    g.wander(2);
    QCOMPARE(f.PanelMoveCount, 2);
    // Practice slides raise the count of the question but not the total of the real game, which
    // stays at 3.
    QCOMPARE(f.TotalCount, 3);
    QCOMPARE(f.LblTotalCount.text, QStringLiteral("3手"));
  }

  void lockedBoardIgnoresClicks() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.host.sounds.clear();
    f.Stage = 0;  // between games in real mode
    g.clickCell(f.Ban.SpaceNo % 4 ? f.Ban.SpaceNo - 1 : f.Ban.SpaceNo + 1);
    f.Stage = 1;
    f.GiveUp = true;
    // The stage is valid again here, so this refusal comes from giving up alone.
    g.clickCell(f.Ban.SpaceNo % 4 ? f.Ban.SpaceNo - 1 : f.Ban.SpaceNo + 1);
    // Refused, each with its own sound rather than the slide's.
    QCOMPARE(g.host.sounds, QStringList(2, QStringLiteral("refuse.wav")));
    QCOMPARE(f.FinishedBoardRefusals(), 2);
    QCOMPARE(f.PanelMoveCount, 0);
  }

  void judgedBoardIgnoresClicks() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.unscramble(true);
    const int moves = f.PanelMoveCount;
    const int total = f.TotalCount;
    g.host.sounds.clear();
    // Two clicks that a live board would accept, the drop of the waiting tile and a slide beside
    // the gap. Once the question is judged, each must be refused without being counted.
    f.PanelMojiClick(f.Ban.OutPanelNo);
    g.clickCell(f.Ban.SpaceNo % 4 ? f.Ban.SpaceNo - 1 : f.Ban.SpaceNo + 1);
    QCOMPARE(g.host.sounds, QStringList(2, QStringLiteral("refuse.wav")));
    QCOMPARE(f.FinishedBoardRefusals(), 2);
    QCOMPARE(f.PanelMoveCount, moves);
    QCOMPARE(f.TotalCount, total);
  }

  void questionOfLevelZero() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    enterPractice(f, 1);
    QCOMPARE(f.Level, 0);
    // With no slides, each tile lies on the cell of its own number, except that the waiting tile's
    // cell is the gap, marked -1.
    for (int c = 0; c < 16; ++c) QCOMPARE(f.Ban.ShutudaiPanelNo[c], c == f.Ban.OutPanelNo ? -1 : c);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    // The drop itself counts as a move, so even this question takes one.
    QCOMPARE(f.PanelMoveCount, 1);
    QVERIFY(f.StageClear);
    for (ui::Label* l : f.LblHantei) QCOMPARE(l->text, QStringLiteral("◎"));
  }

  void firstScrambleMoveFromCornerZero() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    enterPractice(f, 5);
    // The flags and the count are reset together, as they have to agree. This leaves idioms 100 to
    // 103 free for the scripted draw.
    f.ShutudaiSumi.fill(false);
    f.ShutudaiCount = 0;
    // With the gap in corner 0 only two tiles can move: tile 1 to the left or tile 4 up. Left
    // would reverse the remembered Right, so Up is the one move remaining and the result does not
    // hang on a further random number.
    f.Ban.OldHoko = Direction::Right;
    g.host.randomScript = {100, 101, 102, 103, 0};  // four idioms, then tile 0 is lifted
    enterPractice(f, 2);
    QCOMPARE(f.Ban.OutPanelNo, 0);
    QCOMPARE(f.Ban.MovePanelNo[0], 4);  // the tile of cell 4 moved up
    QCOMPARE(f.Ban.OldSpaceNo[0], 4);
    QCOMPARE(f.Ban.SpaceNo, 4);
    QCOMPARE(f.Ban.OldHoko, Direction::Up);
    QVERIFY(g.host.randomScript.isEmpty());
  }

  void scrambleHistoryUndoesTheQuestion() {
    for (quint32 seed = 1; seed <= 40; ++seed) {
      Game g(seed);
      QVERIFY(g.startAndPlay());
      TForm1& f = *g.form;
      // Spreads the seeds over short and long scrambles: seed 1 asks for 8 moves, seed 14 for 99
      // and seed 15 for 6.
      enterPractice(f, 1 + int(seed * 7 % 100));
      QVERIFY2(boardIsLive(f), qPrintable(QStringLiteral("seed %1").arg(seed)));
      int gapCount = 0;
      for (int c = 0; c < 16; ++c) gapCount += f.Ban.ShutudaiPanelNo[c] == -1;
      QCOMPARE(gapCount, 1);
      QCOMPARE(f.Ban.ShutudaiPanelNo[f.Ban.SpaceNo], -1);
      // The last scramble step leaves the gap in the cell its tile came from. Level 0 has no
      // steps, and the index would be -1.
      if (f.Level > 0) QCOMPARE(f.Ban.OldSpaceNo[f.Level - 1], f.Ban.SpaceNo);
      // The same tile twice in a row would undo the step before and make the question shorter than
      // its Level says.
      for (int k = 1; k < f.Level; ++k)  // never straight back
        QVERIFY2(f.Ban.MovePanelNo[k] != f.Ban.MovePanelNo[k - 1],
                 qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(k)));
      // Plays the question back to its solution, so a history that does not match the board shows
      // up as a tile on the wrong cell.
      g.unscramble(true);
      for (int c = 0; c < 16; ++c)
        QVERIFY2(f.Ban.Map[c].No == c, qPrintable(QStringLiteral("seed %1").arg(seed)));
      QVERIFY(f.StageClear);
    }
  }

 private:
  // Slides tiles until the gap stands on `cell` (a path along rows, then columns).
  static void placeGap(TForm1& f, int cell) {
    // Clicking the gap's neighbour moves the gap by one cell towards the target. From 10 to 5, the
    // click on cell 9 corrects the column and the click on cell 5 then corrects the row. The step
    // of 1 cannot cross a row's edge, because the target column lies within the row.
    while (f.Ban.SpaceNo % 4 != cell % 4)
      f.PanelMojiClick(f.Ban.Map[f.Ban.SpaceNo + (cell % 4 > f.Ban.SpaceNo % 4 ? 1 : -1)].No);
    while (f.Ban.SpaceNo / 4 != cell / 4)
      f.PanelMojiClick(f.Ban.Map[f.Ban.SpaceNo + (cell / 4 > f.Ban.SpaceNo / 4 ? 4 : -4)].No);
    // The slides made to place the gap went through the normal click handler and were counted, so
    // their traces are removed before the test proper.
    f.PanelMoveCount = 0;
    f.TotalCount = 0;
    f.BtnRepeat.enabled = false;
  }
  static void enterPractice(TForm1& f, int count) {
    // The mode is switched only on the first call, so a test can set several practice questions in
    // a row.
    if (!f.Renshu) {
      f.RadioButtonHonbanChange(false);
    }
    f.EditRenshuLevel.text = QString::number(count);
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
  }
};

QTEST_GUILESS_MAIN(StartAndBoardTest)
#include "test_start_and_board.moc"
