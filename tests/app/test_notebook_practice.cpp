// 熟語帳's page opened from the main window, and the review it starts: the idioms due on the
// board at the count in the box, the real game left as it was, and each review moving on.
#include <QtTest>

#include "app/game_fixture.h"
#include "app/texts.h"
#include "file/atomic_write.h"
#include "file/file_bytes.h"
#include "notebook/notebook_file.h"
#include "notebook/notebook_texts.h"
#include "secondary/form2.h"

using namespace Qt::StringLiterals;

namespace {

QList<QByteArray> savedFiles(const Game& g) {
  QList<QByteArray> out;
  for (const QString& name :
       {u"record1.dat"_s, u"record3.ini"_s, u"record.txt"_s, u"seiseki.dat"_s})
    out << readFileBytes(g.folders.userFile(name)).value_or("missing");
  return out;
}

QStringList sorted(const std::array<QString, 4>& idioms) {
  QStringList out(idioms.begin(), idioms.end());
  out.sort();
  return out;
}

// Gives up `questions` questions in a row, a day apart; returns the idioms missed, in order.
QStringList giveUp(Game& g, int questions) {
  QStringList missed;
  for (int q = 0; q < questions; ++q) {
    g.host.clock = QDateTime(QDate(2026, 12, 1 + q), QTime(12, 0));
    if (q > 0) {
      g.tick(30);  // the replay runs out
      g.form->BtnShutudaiClick();
    }
    g.form->BtnKaitoClick();
    for (const QString& idiom : g.form->Mondai) missed << idiom;
  }
  g.tick(30);
  return missed;
}

}  // namespace

class NotebookPracticeTest : public QObject {
  Q_OBJECT

 private slots:
  void thePageShowsWhatWasMet() {
    Game g;
    QVERIFY(g.startAndPlay());
    const QStringList missed = giveUp(g, 1);
    bool shown = false;
    g.host.onModal = [&](TForm2& page) {
      shown = true;
      QCOMPARE(page.Form.caption, notebook_texts::kCaption);
      QVERIFY(page.GridJukugocho.visible && !page.MemoHelp.visible && !page.StringGrid1.visible);
      QCOMPARE(page.LblJukugoProgress.text, u"出会った 4語：本番 ◎0回・×4回、練習 ◎0回・×0回"_s);
      QCOMPARE(page.LblJukugoDue.text, u"今日の復習 4語"_s);
      QCOMPARE(page.LblJukugoFound.text, u"4語"_s);
      page.EditJukugoSearchChange(missed.first());
      QCOMPARE(page.LblJukugoFound.text, u"1語"_s);
      QCOMPARE(page.Jukugocho.cellText(0, NotebookColumn::Missed), u"1"_s);
      page.Close();
    };
    g.form->BtnJukugochoClick();
    QVERIFY(shown);
    QVERIFY(!g.form->Renshu);  // closed without asking for practice
    // Another role hides the page again.
    g.host.onModal = [](TForm2& page) {
      QVERIFY(!page.GridJukugocho.visible && !page.EditJukugoSearch.visible);
      page.Close();
    };
    g.form->BtnHelpClick();
  }

  void practiceOfTheMissedOnes_data() {
    QTest::addColumn<int>("questionsGivenUp");
    QTest::addColumn<QString>("typedCount");
    QTest::addColumn<int>("expectedLevel");
    // No count typed: a short review.
    QTest::newRow("four missed, from real play") << 1 << u""_s << 4;
    QTest::newRow("eight missed, count in the box") << 2 << u"7"_s << 6;
  }
  void practiceOfTheMissedOnes() {
    QFETCH(int, questionsGivenUp);
    QFETCH(QString, typedCount);
    QFETCH(int, expectedLevel);
    // Its twin switches to practice by the mode button: the saved game must be what that saves.
    Game twin;
    QVERIFY(twin.startAndPlay());
    giveUp(twin, questionsGivenUp);
    twin.form->RadioButtonHonbanChange(false);
    const QList<QByteArray> before = savedFiles(twin);

    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    QStringList missed = giveUp(g, questionsGivenUp);
    if (!typedCount.isEmpty()) {
      f.RadioButtonHonbanChange(false);
      f.EditRenshuLevel.text = typedCount;
    }
    const int realLevel = f.DataRec1.Level;
    const int stage = f.DataRec1.Stage;
    const int total = f.DataRec1.TotalCount;
    g.host.onModal = [](TForm2& page) { page.BtnJukugoRenshuClick(); };
    f.BtnJukugochoClick();

    QVERIFY(f.Renshu);
    QVERIFY(f.Kaitothu);
    QCOMPARE(f.Level, expectedLevel);
    QCOMPARE(f.EditRenshuLevel.text, QString::number(f.Level + 1));
    QCOMPARE(f.LblHelp.text, texts::kHelpReview);
    // The first question's idioms have waited longest.
    QCOMPARE(sorted(f.Mondai), sorted({missed[0], missed[1], missed[2], missed[3]}));
    QCOMPARE(savedFiles(g), before);
    g.unscramble(true);
    for (const QString& idiom : f.Mondai) QCOMPARE(f.Jukugocho().value(idiom).practice.right, 1);
    QCOMPARE(savedFiles(g), before);
    f.RadioButtonHonbanChange(true);
    QVERIFY(f.LblHelp.text != texts::kHelpReview);
    QCOMPARE(f.Stage, stage);
    QCOMPARE(f.TotalCount, total);
    QCOMPARE(f.Level, realLevel);
  }

  // Fewer than four missed: the rest comes from the pool, never one of the missed twice.
  void fewerThanFourAreToppedUp() {
    Game g;
    QVERIFY(g.startAndPlay());
    TForm1& f = *g.form;
    g.wander(1);
    f.PanelMojiClick(f.Ban.OutPanelNo);
    QStringList missed;
    for (const QString& idiom : f.Mondai)
      if (f.Jukugocho().value(idiom).real.missed > 0) missed << idiom;
    QVERIFY(!missed.isEmpty() && missed.size() < 4);
    g.host.onModal = [](TForm2& page) { page.BtnJukugoRenshuClick(); };
    f.BtnJukugochoClick();
    QVERIFY(f.Renshu);
    const QStringList now = sorted(f.Mondai);
    QCOMPARE(QSet<QString>(now.begin(), now.end()).size(), 4);
    for (const QString& idiom : missed) QVERIFY(now.contains(idiom));
  }

  // Nothing met yet: nothing to review, and the button does nothing.
  void nothingMetNothingToReview() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.host.onModal = [](TForm2& page) {
      QVERIFY(!page.BtnJukugoRenshu.enabled);
      QCOMPARE(page.LblJukugoDue.text, notebook_texts::kNothingToReview);
      page.BtnJukugoRenshuClick();
      QVERIFY(page.Showing);
      page.Close();
    };
    g.form->BtnJukugochoClick();
    QVERIFY(!g.form->Renshu);
  }

  // All answered right today: nothing is due, the page says so, and 復習 deals them anyway.
  void nothingDueTheWeakestAnyway() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.unscramble(true);
    const std::array<QString, 4> met = g.form->Mondai;
    g.host.onModal = [](TForm2& page) {
      QCOMPARE(page.LblJukugoDue.text, notebook_texts::kNothingDue);
      page.BtnJukugoRenshuClick();
    };
    g.form->BtnJukugochoClick();
    QVERIFY(g.form->Renshu);
    QCOMPARE(sorted(g.form->Mondai), sorted(met));
  }

  // The results' button opens 熟語帳; a 「覚えた」 set there is kept in the notebook and its file,
  // and the review deals that idiom no more.
  void theResultsOpenThePageAndALearnedMarkIsKept() {
    Game g;
    QVERIFY(g.startAndPlay());
    giveUp(g, 1);
    QString learned;
    int pages = 0;
    g.host.onModal = [&](TForm2& page) {
      if (page.StringGrid1.visible) {
        QVERIFY(page.BtnSeisekiJukugocho.visible);
        page.BtnSeisekiJukugochoClick();
        return;
      }
      ++pages;
      QVERIFY(page.GridJukugocho.visible && !page.BtnSeisekiJukugocho.visible);
      page.GridJukugochoSelect(1);
      learned = page.LblJukugoDetailIdiom.text;
      QVERIFY(page.CheckBoxJukugoLearned.enabled && !page.CheckBoxJukugoLearned.checked);
      page.CheckBoxJukugoLearnedClick(true);
      QVERIFY(page.CheckBoxJukugoLearned.checked);
      QCOMPARE(page.LblJukugoDue.text, u"今日の復習 3語"_s);
      page.Close();
    };
    g.form->BtnSeisekiClick();
    QCOMPARE(pages, 1);
    QVERIFY(g.form->Jukugocho().value(learned).review.learned);
    QVERIFY(g.restart());
    QVERIFY(g.form->Jukugocho().value(learned).review.learned);
    g.host.onModal = [](TForm2& page) { page.BtnJukugoRenshuClick(); };
    g.form->BtnJukugochoClick();
    QVERIFY(g.form->Renshu);
    QVERIFY(!QStringList(g.form->Mondai.begin(), g.form->Mondai.end()).contains(learned));
  }

  // Seven idioms missed and one right, as two real questions leave them: four reviews, each
  // answered right, deal every one of the seven before any of them comes back.
  void eachReviewMovesOn() {
    Game g;
    QVERIFY(g.start());
    Notebook nb;
    QStringList seven;
    for (int i = 0; i < 8; ++i) {
      const QString idiom = g.form->JukugoSL[10 + i];
      recordOutcome(nb, idiom, i == 3 ? RowOutcome::Right : RowOutcome::Missed, PlayKind::Real,
                    g.host.clock.date(), g.host.clock.time());
      if (i != 3) seven << idiom;
    }
    QVERIFY(writeFileAtomically(g.folders.userFile(kNotebookFileName), notebookBytes(nb)));
    QVERIFY(g.restart());
    QSet<QString> dealt;
    for (int review = 0; review < 4; ++review) {
      g.host.clock = g.host.clock.addSecs(60);
      g.host.onModal = [](TForm2& page) { page.BtnJukugoRenshuClick(); };
      g.form->BtnJukugochoClick();
      QVERIFY(g.form->Renshu);
      const bool allDealtBefore = dealt.contains(QSet<QString>(seven.begin(), seven.end()));
      for (const QString& idiom : g.form->Mondai) {
        QVERIFY2(allDealtBefore || !dealt.contains(idiom) || !seven.contains(idiom),
                 qPrintable(u"review %1 deals %2 again"_s.arg(review + 1).arg(idiom)));
        dealt.insert(idiom);
      }
      g.unscramble(true);
      g.tick(30);
    }
    for (const QString& idiom : seven) QVERIFY(dealt.contains(idiom));
  }
};

QTEST_GUILESS_MAIN(NotebookPracticeTest)
#include "test_notebook_practice.moc"
