// A whole real-mode game played through the real widgets: ten stages to the game clear,
// then a restart that resumes an unfinished game.
#include <QtTest>

#include "app/form1.h"
#include "qt/main_view.h"
#include "support/fixtures.h"

namespace {

// Plays the game by mouse clicks on the real widgets, with form and view built together over one
// fake host. Each stage is solved from the move list the board keeps, and the next is asked for
// with a button. The host and its folders outlive both sessions, so the second can pick up what
// the first left. The view refers to the form, so it is declared after it and destroyed first.
struct Session {
  std::unique_ptr<TForm1> form;
  std::unique_ptr<view::MainView> view;

  Session(FakeHost& host) {
    form = std::make_unique<TForm1>(host);
    if (!form->FormCreate()) qFatal("the game did not start");
    view = std::make_unique<view::MainView>(*form, QStringLiteral(KUMINARABE_DATA_DIR));
    view->sync();
    view->show();
    for (int i = 0; i < 3; ++i) view->tick();
  }
  ~Session() {
    view->close();
    form->FormDestroy();
  }
  void clickTile(int tile) {
    QTest::mouseClick(view->widgetFor(form->PanelMoji[tile]), Qt::LeftButton, {}, QPoint(40, 40));
  }
  void clickButton(const ui::Button& b) {
    QTest::mouseClick(view->widgetFor(b), Qt::LeftButton, {}, QPoint(20, 20));
  }
  void solve() {
    // Goes through the recorded moves last to first: with Level 3 it clicks entries 2, 1 and 0,
    // then the tile left out.
    for (int k = form->Level - 1; k >= 0; --k) clickTile(form->Ban.MovePanelNo[k]);
    clickTile(form->Ban.OutPanelNo);
  }
};

}  // namespace

class FullGameTest : public QObject {
  Q_OBJECT

 private slots:
  void tenStagesThenResume() {
    GameFolders folders;
    FakeHost host(11);
    folders.attach(host);
    {
      Session s(host);
      for (int stage = 1; stage <= 10; ++stage) {
        QCOMPARE(s.form->Stage, stage);
        s.solve();
        QVERIFY(s.view->widgetFor(*s.form->LblHantei[3])->isVisible());
        // Not clicked after stage 10, where the same button would start a new game before the
        // checks below.
        if (stage < 10) s.clickButton(s.form->BtnShutudai);
      }
      QVERIFY(s.form->GameClear);
      QCOMPARE(s.form->ImgTitle.image, QStringLiteral("GameClear.png"));
      QVERIFY(s.view->widgetFor(s.form->RectNewRecord)->isVisible());
      QVERIFY(s.form->Seiseki.Tesu[0] > 0);
      for (int i = 0; i < 5; ++i) s.view->tick();
      QVERIFY(s.view->widgetFor(s.form->BtnShutudai)->isEnabled());
      s.clickButton(s.form->BtnShutudai);  // a new game
      QCOMPARE(s.form->Stage, 1);
      s.solve();
      s.clickButton(s.form->BtnShutudai);
      const Board& ban = s.form->Ban;
      // Picks a tile in the space's own row: space 6 takes 5, but space 8 takes 9, since 7 ends
      // the row above.
      s.clickTile(ban.Map[ban.SpaceNo % 4 ? ban.SpaceNo - 1 : ban.SpaceNo + 1].No);
    }  // closing saves the game in progress
    // Set before the second session is built, because the question comes while it starts.
    host.confirmAnswers = {true};
    Session again(host);
    QCOMPARE(host.questions.size(), 1);
    QCOMPARE(again.form->Stage, 2);
    QCOMPARE(again.form->PanelMoveCount, 1);
    QVERIFY(again.form->Kaitothu);
    QVERIFY(again.form->HighScore[1] < 200);
    QCOMPARE(again.form->LblHighScore.text, QStringLiteral("%1手").arg(again.form->HighScore[1]));
  }
};

QTEST_MAIN(FullGameTest)
#include "test_full_game.moc"
