// A scripted run of the whole game — start, title phase, questions, a hint, a replay, the
// secondary window in its three roles, close — after which nothing it allocated is left
// unreachable. In the sanitizer build LeakSanitizer counts the leaks here (and again at exit);
// elsewhere the script still runs and its steps are checked.
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#define KUMINARABE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KUMINARABE_LEAK_CHECK 1
#endif
#endif
#ifdef KUMINARABE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "app/form1.h"
#include "secondary/form2.h"
#include "support/fixtures.h"

namespace {

void solve(TForm1& f) {
  for (int k = f.Level - 1; k >= 0; --k) f.PanelMojiClick(f.Ban.MovePanelNo[k]);
  f.PanelMojiClick(f.Ban.OutPanelNo);
}

// The script; returns the roles the secondary window was shown in.
QStringList playTheScript(GameFolders& folders, bool resume) {
  FakeHost host(3);
  folders.attach(host);
  QStringList roles;
  host.onModal = [&](TForm2& window) {
    roles << window.Form.caption;
    if (window.IsEditor()) {  // the editor: add an idiom and save it
      window.MemoHelpChange(window.MemoHelp.lines +
                            QStringList{QStringLiteral("春夏秋冬"), QStringLiteral("季節のめぐり"),
                                        QStringLiteral("しゅんかしゅうとう")});
      // Saved although the game would skip the built-in examples: the answer comes before the
      // one kept for the offer to resume.
      host.confirmAnswers.prepend(true);
      window.BtnTuikaOKClick();
    } else {
      window.Close();
    }
  };
  host.confirmAnswers = {resume};
  auto form = std::make_unique<TForm1>(host);
  if (!form->FormCreate()) qFatal("the game did not start");
  TForm1& f = *form;
  for (int i = 0; i < 3; ++i) f.Timer1Timer();
  for (int question = 0; question < 3; ++question) {
    solve(f);
    f.BtnShutudaiClick();
  }
  f.BtnHintClick();
  f.BtnKaitoClick();  // gives up: the replay
  for (int i = 0; i < f.Level + 2; ++i) f.Timer1Timer();
  f.BtnShutudaiClick();
  f.BtnHelpClick();
  f.BtnSeisekiClick();
  f.BtnTuikaMondaiClick();
  f.RadioButtonHonbanChange(false);
  f.EditRenshuLevel.text = QStringLiteral("12");
  f.EditRenshuLevelKeyDown(ui::Key::Enter);
  solve(f);
  f.RadioButtonHonbanChange(true);
  f.FormCloseQuery();
  f.FormDestroy();
  form.reset();
  return roles;
}

}  // namespace

class LeaksTest : public QObject {
  Q_OBJECT

 private slots:
  void aScriptedRunLeavesNothingBehind() {
    GameFolders folders;
    const QStringList roles = playTheScript(folders, false);
    QCOMPARE(roles,
             (QStringList{QStringLiteral("操作方法-くみならべ"), QStringLiteral("成績-くみならべ"),
                          QStringLiteral("問題の追加-くみならべ")}));
    QVERIFY(QFile::exists(folders.userFile(QStringLiteral("NewTuikamondai.txt"))));
    // Again, resuming the closed game with the added idiom in the pool.
    playTheScript(folders, true);
#ifdef KUMINARABE_LEAK_CHECK
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#else
    QSKIP("leaks are counted in the sanitizer build (scripts/sanitize.sh)");
#endif
  }
};

QTEST_GUILESS_MAIN(LeaksTest)
#include "test_leaks.moc"
