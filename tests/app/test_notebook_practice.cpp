// 熟語帳's page opened from the main window, and the practice of the missed idioms it starts:
// those idioms on the board at the count in the box, the real game left as it was.
#include <QtTest>

#include "app/game_fixture.h"
#include "file/file_bytes.h"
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
      QCOMPARE(page.LblJukugoProgress.text,
               u"%1語中 4語に出会いました（◎ 0語、× 4語）"_s.arg(g.form->Jukugos));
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
    // No count typed: the real game's question's moves.
    QTest::newRow("four missed, from real play") << 1 << u""_s << -1;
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
    QCOMPARE(f.Level, expectedLevel < 0 ? realLevel : expectedLevel);
    QCOMPARE(f.EditRenshuLevel.text, QString::number(f.Level + 1));
    // The last question's idioms were missed most recently.
    QCOMPARE(sorted(f.Mondai), sorted({missed[missed.size() - 4], missed[missed.size() - 3],
                                       missed[missed.size() - 2], missed.last()}));
    QCOMPARE(savedFiles(g), before);
    g.unscramble(true);
    for (const QString& idiom : f.Mondai) QCOMPARE(f.Jukugocho().value(idiom).practice.right, 1);
    QCOMPARE(savedFiles(g), before);
    f.RadioButtonHonbanChange(true);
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

  // Nothing missed yet: the button does nothing.
  void nothingMissedNothingToPractise() {
    Game g;
    QVERIFY(g.startAndPlay());
    g.unscramble(true);
    g.host.onModal = [](TForm2& page) {
      QVERIFY(!page.BtnJukugoRenshu.enabled);
      page.BtnJukugoRenshuClick();
      QVERIFY(page.Showing);
      page.Close();
    };
    g.form->BtnJukugochoClick();
    QVERIFY(!g.form->Renshu);
  }
};

QTEST_GUILESS_MAIN(NotebookPracticeTest)
#include "test_notebook_practice.moc"
