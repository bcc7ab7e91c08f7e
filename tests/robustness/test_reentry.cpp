// Events that a pump delivers in the middle of another handler, and key presses behind the title
// picture: the cases random play found, each kept as a scenario.
#include <QtTest>

#include "app/form1.h"
#include "game/schedule.h"
#include "robustness/invariants.h"
#include "robustness/saved_state.h"
#include "support/fixtures.h"

namespace {

const QString kAskResume = QStringLiteral("前回の続きからゲームを始めますか？");

struct Session {
  GameFolders folders;
  FakeHost host;
  std::unique_ptr<TForm1> form;

  Session() { folders.attach(host); }
  TForm1& f() { return *form; }
  void start() {
    form = std::make_unique<TForm1>(host);
    QVERIFY(form->FormCreate());
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) form->Timer1Timer();
  }
  void close() {
    form->FormCloseQuery();
    form->FormDestroy();
    form.reset();
  }
  // Undoes the scramble from the starting arrangement; the board is then solved but for the drop.
  void unscramble() {
    for (int k = form->Level - 1; k >= 0; --k) form->PanelMojiClick(form->Ban.MovePanelNo[k]);
  }
  void toPractice() { form->RadioButtonHonbanChange(false); }
  void toRealMode() { form->RadioButtonHonbanChange(true); }
  // A game that has cleared two stages and made a move on the third, saved by closing.
  void saveAGameInProgress() {
    start();
    ticks(3);
    for (int stage = 0; stage < 2; ++stage) {
      unscramble();
      form->PanelMojiClick(form->Ban.OutPanelNo);
      form->BtnShutudaiClick();
    }
    form->PanelMojiClick(tileFor(form->Ban, Direction::Left) >= 0
                             ? tileFor(form->Ban, Direction::Left)
                             : tileFor(form->Ban, Direction::Right));
    close();
  }
};

bool hasGap(const std::array<int, 16>& cells) {
  return std::count(cells.begin(), cells.end(), -1) == 1;
}

}  // namespace

class ReentryTest : public QObject {
  Q_OBJECT

 private slots:
  // A give-up, a slide or a drop delivered by the pump of a question being set.
  void eventsInTheQuestionsPumpKeepItsStartWhole_data() {
    QTest::addColumn<int>("event");
    QTest::newRow("give up (saves)") << 0;
    QTest::newRow("switch to practice (saves)") << 1;
    QTest::newRow("slide") << 2;
    QTest::newRow("drop (judges and saves)") << 3;
  }
  void eventsInTheQuestionsPumpKeepItsStartWhole() {
    QFETCH(int, event);
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    bool delivered = false;
    s.host.onPump = [&] {
      if (delivered) return;
      delivered = true;
      if (event == 0) f.BtnKaitoClick();
      if (event == 1) s.toPractice();
      if (event == 2)
        f.PanelMojiClick(tileFor(f.Ban, Direction::Left) >= 0 ? tileFor(f.Ban, Direction::Left)
                                                              : tileFor(f.Ban, Direction::Right));
      if (event == 3) f.PanelMojiClick(f.Ban.OutPanelNo);
    };
    f.BtnShutudaiClick();
    s.host.onPump = nullptr;
    QVERIFY(delivered);
    QVERIFY(hasGap(f.Ban.ShutudaiPanelNo));
    QCOMPARE(boardViolations(f), QStringList());
    if (event != 1) QCOMPARE(replayViolations(f), QStringList());
    QCOMPARE(savedFileViolations(s.folders.dataFolda), QStringList());
    if (event == 0 || event == 1) {
      // What the pump saved is offered and comes back whole at the next start.
      s.close();
      s.host.confirmAnswers = {true};
      s.start();
      s.ticks(3);
      QVERIFY(s.host.questions.contains(kAskResume));
      QCOMPARE(boardViolations(s.f()), QStringList());
      QCOMPARE(replayViolations(s.f()), QStringList());
    }
  }

  // A key press can drop the waiting tile behind the title picture.
  void judgingBehindTheTitleKeepsThePreviousSave() {
    Session s;
    s.saveAGameInProgress();
    const auto files = savedFileBytes(s.folders.dataFolda);
    QCOMPARE(files.size(), std::size_t(4));

    s.start();
    s.ticks(1);
    s.unscramble();
    s.f().PanelMojiClick(s.f().Ban.OutPanelNo);
    QVERIFY(s.f().StageClear);
    QCOMPARE(savedFileBytes(s.folders.dataFolda), files);

    s.host.confirmAnswers = {true};
    s.ticks(2);
    QCOMPARE(s.host.questions, QStringList{kAskResume});
    QCOMPARE(s.f().Stage, 3);
    QVERIFY(s.f().Kaitothu);
    QVERIFY(!s.f().StageClear);
  }

  void titleTickDuringThatJudgementWaits() {
    Session s;
    s.saveAGameInProgress();
    s.start();
    s.ticks(2);
    TForm1& f = s.f();
    s.unscramble();
    bool titleDuringJudging = true;
    s.host.onPump = [&] {
      f.Timer1Timer();  // the third tick, delivered by judging's pump
      titleDuringJudging = f.Title;
    };
    s.host.confirmAnswers = {true};
    f.PanelMojiClick(f.Ban.OutPanelNo);
    s.host.onPump = nullptr;
    QVERIFY(titleDuringJudging);
    QVERIFY(s.host.questions.isEmpty());
    QVERIFY(f.Title);
    QCOMPARE(stateViolations(f, true), QStringList());
    s.ticks(1);
    QVERIFY(!f.Title);
    QCOMPARE(s.host.questions, QStringList{kAskResume});
    QCOMPARE(f.Stage, 3);
    QCOMPARE(boardViolations(f), QStringList());
  }

  // The resume question's message box delivers events too. Until it is answered the saved files
  // have not been read: a judgement or a close there must not save the start-up state (and its
  // empty achievements) over them, and a tick must not ask the question again.
  void eventsInsideTheResumeQuestionSaveNothing_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("yes");
    for (const char* event : {"drop", "close", "ticks"}) {
      for (bool yes : {true, false})
        QTest::addRow("%s, then %s", event, yes ? "Yes" : "No")
            << QString::fromLatin1(event) << yes;
    }
  }
  void eventsInsideTheResumeQuestionSaveNothing() {
    QFETCH(QString, event);
    QFETCH(bool, yes);
    Session s;
    s.saveAGameInProgress();
    const auto files = savedFileBytes(s.folders.dataFolda);
    s.start();
    s.ticks(2);
    TForm1& f = s.f();
    s.unscramble();
    bool savedInside = true;
    s.host.onConfirm = [&] {
      if (event == u"drop")
        f.PanelMojiClick(f.Ban.OutPanelNo);
      else if (event == u"close")
        f.FormCloseQuery();
      else
        s.ticks(3);
      savedInside = savedFileBytes(s.folders.dataFolda) != files;
    };
    s.host.confirmAnswers = {yes};
    s.ticks(1);
    s.host.onConfirm = nullptr;
    QVERIFY(!savedInside);
    QCOMPARE(s.host.questions, QStringList{kAskResume});
    QVERIFY(!f.Title);
    QCOMPARE(f.Stage, yes ? 3 : 1);
    QCOMPARE(stateViolations(f, true), QStringList());
    s.close();
    QCOMPARE(savedFileViolations(s.folders.dataFolda), QStringList());
  }

  void noHintForAFirstQuestionJudgedBehindTheTitle() {
    Session s;
    s.start();
    s.unscramble();
    s.f().PanelMojiClick(s.f().Ban.OutPanelNo);
    s.ticks(3);
    QVERIFY(!s.f().Title);
    QVERIFY(!s.f().BtnHint.enabled);
    QVERIFY(s.f().BtnShutudai.enabled);
  }

  // Back from practice to a question whose hints were shown: showing them pumps, and a grade
  // change delivered there would show the meanings over the fresh game's first question.
  void gradeChangeWhileRestoringIsPutBack() {
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    f.BtnHintClick();
    const int total = f.TotalCount;
    const QString first = f.Mondai[0];
    s.toPractice();
    s.host.onPump = [&] { f.ComboBoxKyuClosePopup(1); };
    s.toRealMode();
    s.host.onPump = nullptr;
    QCOMPARE(f.Kyu, 1);
    QCOMPARE(f.ComboBoxKyu.itemIndex, 0);
    QCOMPARE(f.Stage, 1);
    QCOMPARE(f.TotalCount, total);
    QCOMPARE(f.Mondai[0], first);
    QVERIFY(f.IsShowHint);
    QVERIFY(f.PanelHint[0].visible);
    QCOMPARE(stateViolations(f, true), QStringList());
    QCOMPARE(drawingViolations(f), QStringList());
  }

  // A practice question's pump that brings back a real-mode question with its hints shown: the
  // tiles end in the idiom colours the restored hints call for.
  void restoreInAPracticeQuestionsPumpKeepsTheHintColours() {
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    f.BtnHintClick();
    s.toPractice();
    bool once = false;
    s.host.onPump = [&] {
      if (once) return;
      once = true;
      s.toRealMode();
    };
    f.EditRenshuLevel.text = QStringLiteral("5");
    f.EditRenshuLevelKeyDown(ui::Key::Enter);
    s.host.onPump = nullptr;
    QVERIFY(once);
    QVERIFY(!f.Renshu);
    QVERIFY(f.IsShowHint);
    QCOMPARE(drawingViolations(f), QStringList());
  }

  void slideWhileRestoringCountsOnTheRestoredGame() {
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    f.BtnHintClick();
    const int total = f.TotalCount, moves = f.PanelMoveCount;
    s.toPractice();
    int tile = -1;
    s.host.onPump = [&] {
      tile = tileFor(f.Ban, Direction::Left) >= 0 ? tileFor(f.Ban, Direction::Left)
                                                  : tileFor(f.Ban, Direction::Right);
      f.PanelMojiClick(tile);
    };
    s.toRealMode();
    s.host.onPump = nullptr;
    QVERIFY(tile >= 0);
    QCOMPARE(f.TotalCount, total + 1);
    QCOMPARE(f.PanelMoveCount, moves + 1);
    QVERIFY(f.BtnRepeat.enabled);
    QCOMPARE(boardViolations(f), QStringList());
  }

  // A hint is one step: a やり直し its pump delivers is ignored, as a new question is, or the
  // hint's ten moves would stand on the board it had just put back.
  void restartInAHintsPumpIsIgnored() {
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    const int tile = tileFor(f.Ban, Direction::Left) >= 0 ? tileFor(f.Ban, Direction::Left)
                                                          : tileFor(f.Ban, Direction::Right);
    f.PanelMojiClick(tile);
    QVERIFY(f.BtnRepeat.enabled);
    const int total = f.TotalCount;
    bool delivered = false;
    s.host.onPump = [&] {
      if (std::exchange(delivered, true)) return;
      f.BtnRepeatClick();
    };
    f.BtnHintClick();
    s.host.onPump = nullptr;
    QVERIFY(delivered);
    QCOMPARE(f.PanelMoveCount, 1 + kHintCost);
    QCOMPARE(f.TotalCount, total + kHintCost);
    QVERIFY(f.TileSlid());
    QVERIFY(f.BtnRepeat.enabled);
    QCOMPARE(boardViolations(f), QStringList());
    // After the hint, やり直し works as ever.
    f.BtnRepeatClick();
    QCOMPARE(f.PanelMoveCount, 0);
    QCOMPARE(f.TotalCount, total + kHintCost);
  }

  void switchBackToPracticeWhileRestoringIsPutBack() {
    Session s;
    s.start();
    s.ticks(3);
    TForm1& f = s.f();
    f.BtnHintClick();
    s.toPractice();
    s.host.onPump = [&] { s.toPractice(); };
    s.toRealMode();
    s.host.onPump = nullptr;
    QVERIFY(!f.Renshu);
    QVERIFY(f.RadioButtonHonban.checked);
    QVERIFY(!f.RadioButtonRenshu.checked);
    QVERIFY(f.Kaitothu);
    QVERIFY(f.PanelHint[0].visible);
    QCOMPARE(stateViolations(f, true), QStringList());
    QCOMPARE(drawingViolations(f), QStringList());
  }
};

QTEST_GUILESS_MAIN(ReentryTest)
#include "test_reentry.moc"
