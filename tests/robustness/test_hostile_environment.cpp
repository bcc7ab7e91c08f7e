// A hostile machine: the per-user folder missing and not creatable, a file where it should be,
// read-only, a full disk, files that cannot grow, a Data folder without pictures, sounds or texts,
// ten megabytes of noise for the idiom list, and an added-idiom file with bytes that do not
// decode. Each gives a plain message or a documented fallback; the game never crashes or hangs
// and never loses the previous save.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QtTest>

#include "app/form1.h"
#include "app/texts.h"
#include "robustness/invariants.h"
#include "robustness/saved_state.h"
#include "secondary/form2.h"
#include "secondary/form2_texts.h"
#include "support/fixtures.h"

namespace {

const QString kAskResume = QStringLiteral("前回の続きからゲームを始めますか？");

struct Session {
  GameFolders& folders;
  FakeHost host;
  std::unique_ptr<TForm1> form;

  explicit Session(GameFolders& f, quint32 seed = 5) : folders(f), host(seed) {
    folders.attach(host);
  }
  bool start(bool resume = true) {
    form = std::make_unique<TForm1>(host);
    if (!form->FormCreate()) return false;
    host.confirmAnswers = {resume};
    for (int i = 0; i < 3; ++i) form->Timer1Timer();
    return true;
  }
  // Solves the question on the board and drops the waiting tile: judging saves.
  void solveAndJudge() {
    for (int k = form->Level - 1; k >= 0; --k) form->PanelMojiClick(form->Ban.MovePanelNo[k]);
    form->PanelMojiClick(form->Ban.OutPanelNo);
  }
  void close() {
    form->FormCloseQuery();
    form->FormDestroy();
    form.reset();
  }
  QString saveFailed() const {
    return texts::kSaveFailed.arg(QDir::toNativeSeparators(folders.dataFolda));
  }
  QStringList faults() const {
    return boardViolations(*form) + stateViolations(*form, true) +
           enabledViolations(*form, PlayContext{});
  }
};

// Plays two stages with the saves failing: each failed save tells the player once, clears
// FileSaving, and the game goes on.
void playWithFailingSaves(Session& s) {
  QVERIFY(s.start());
  QVERIFY(s.host.questions.isEmpty());  // nothing could be read, nothing is offered
  for (int stage = 0; stage < 2; ++stage) {
    s.host.messages.clear();
    s.solveAndJudge();
    QCOMPARE(s.host.messages, QStringList{s.saveFailed()});
    QVERIFY(!s.form->FileSaving);
    QVERIFY(s.form->StageClear);
    QCOMPARE(s.faults(), QStringList());
    s.form->BtnShutudaiClick();
    QCOMPARE(s.form->Stage, stage + 2);
  }
  s.host.messages.clear();
  s.form->BtnKaitoClick();  // giving up saves as well
  QCOMPARE(s.host.messages, QStringList{s.saveFailed()});
  QVERIFY(s.form->KaitoShowing);
  s.host.messages.clear();
  s.close();
  QCOMPARE(s.host.messages, QStringList{s.saveFailed()});
}

void makeFile(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a folder");
}

// A game saved by closing, ready to be lost.
std::map<QString, QByteArray> saveAGame(GameFolders& folders) {
  Session s(folders, 9);
  if (!s.start()) qFatal("the game did not start");
  s.solveAndJudge();
  s.form->BtnShutudaiClick();
  s.close();
  return savedFileBytes(folders.dataFolda);
}

// Fills the file system of `folder` until no byte more fits.
void fill(const QString& folder) {
  QFile filler(folder + QStringLiteral("/filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray block(1024, 'x');
  while (filler.write(block) == block.size()) {
  }
  for (int i = 0; i < 1024 && filler.write("x", 1) == 1; ++i) {
  }
}

// Ten megabytes of noise in a seeded random order.
QByteArray noise(quint32 seed, bool utf8) {
  QRandomGenerator rng(seed);
  QByteArray bytes;
  constexpr qsizetype kSize = 10 * 1024 * 1024;
  bytes.reserve(kSize + 8);
  while (bytes.size() < kSize) {
    if (!utf8) {
      bytes.append(static_cast<char>(rng.bounded(256)));
    } else if (rng.bounded(8) == 0) {
      bytes.append(rng.bounded(2) ? '\n' : '\r');
    } else {
      bytes.append(QString(QChar(0x4E00 + rng.bounded(0x5000))).toUtf8());
    }
  }
  return bytes;
}

}  // namespace

class HostileEnvironmentTest : public QObject {
  Q_OBJECT

 private slots:
  void perUserFolderCannotBeMade_data() {
    QTest::addColumn<QString>("fileAt");
    QTest::newRow("Documents is a file") << QStringLiteral("documents");
    QTest::newRow("the maker's folder is a file") << QStringLiteral("maker");
    QTest::newRow("the data folder is a file") << QStringLiteral("data");
  }
  void perUserFolderCannotBeMade() {
    QFETCH(QString, fileAt);
    GameFolders folders;
    QDir(folders.documents).removeRecursively();
    const QString maker = QFileInfo(folders.dataFolda).absolutePath();
    makeFile(fileAt == u"documents" ? folders.documents
             : fileAt == u"maker"   ? maker
                                    : folders.dataFolda);
    Session s(folders);
    playWithFailingSaves(s);

    // The player's idioms cannot be saved either: told so, and the editor keeps the text.
    Session e(folders);
    QVERIFY(e.start());
    bool stayedOpen = false;
    e.host.onModal = [&](TForm2& editor) {
      editor.MemoHelpChange(editor.MemoHelp.lines + QStringList{QStringLiteral("春夏秋冬"),
                                                                QStringLiteral("意味"),
                                                                QStringLiteral("よみ")});
      e.host.confirmAnswers << true;  // saved although the game would skip the built-in ones
      editor.BtnTuikaOKClick();
      stayedOpen = editor.Showing && !editor.IsSaved() && editor.MemoHelp.lines.size() > 3;
      editor.BtnTuikaCancelClick();
    };
    e.form->BtnTuikaMondaiClick();
    QVERIFY(stayedOpen);
    QVERIFY(e.host.messages.contains(form2_texts::kSaveFailed));
  }

  void readOnlyFolderKeepsThePreviousSave() {
    if (geteuid() == 0) QSKIP("running as root, for whom a read-only folder does not stop writes");
    GameFolders folders;
    const auto saved = saveAGame(folders);
    QFile::setPermissions(folders.dataFolda, QFile::ReadOwner | QFile::ExeOwner);
    Session s(folders);
    QVERIFY(s.start(false));
    s.solveAndJudge();
    QCOMPARE(s.host.messages, QStringList{s.saveFailed()});
    s.close();
    QCOMPARE(savedFileBytes(folders.dataFolda), saved);
    QFile::setPermissions(folders.dataFolda,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void fullDiskKeepsThePreviousSave() {
    GameFolders folders;
    const QString disk = folders.documents;
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
      QSKIP("a small file system cannot be mounted here (needs root); see the size-limited case");
    const auto unmount =
        qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    const auto saved = saveAGame(folders);
    QCOMPARE(saved.size(), std::size_t(4));
    fill(disk);

    Session s(folders);
    QVERIFY(s.start(false));
    s.solveAndJudge();
    QCOMPARE(s.host.messages, QStringList{s.saveFailed()});
    QVERIFY(!s.form->FileSaving);
    s.form->BtnShutudaiClick();
    QCOMPARE(s.faults(), QStringList());
    s.close();
    QCOMPARE(savedFileBytes(folders.dataFolda), saved);

    // Room again: the previous save is offered and comes back.
    QFile::remove(disk + QStringLiteral("/filler"));
    Session again(folders);
    QVERIFY(again.start(true));
    QCOMPARE(again.host.questions, QStringList{kAskResume});
    QVERIFY(differencesFromSaved(*again.form, readSaved(folders.dataFolda), true).isEmpty());
  }

  // Files that cannot grow past a few bytes (the limit a process can be given): every write
  // stops short, as on a full disk, for any user.
  void filesThatCannotGrowKeepThePreviousSave() {
    GameFolders folders;
    const auto saved = saveAGame(folders);
    Session s(folders);
    QVERIFY(s.start(false));
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    s.solveAndJudge();
    const QStringList messages = s.host.messages;
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    QCOMPARE(messages, QStringList{s.saveFailed()});
    QCOMPARE(savedFileBytes(folders.dataFolda), saved);
    QCOMPARE(s.faults(), QStringList());
  }

  void dataFolderWithoutPicturesSoundsOrTexts() {
    GameFolders folders;
    for (const QString& name :
         QDir(folders.program + QStringLiteral("/Data")).entryList(QDir::Files))
      if (name != u"jukugo.txt") QFile::remove(folders.dataFile(name));
    Session s(folders);
    QVERIFY(s.start());
    s.solveAndJudge();  // its sound and picture are only names: a missing file plays and shows
                        // nothing
    QVERIFY(s.host.sounds.contains(QStringLiteral("fanfare4.wav")));
    QCOMPARE(s.form->ImgTitle.image, QStringLiteral("seikai.png"));
    s.form->BtnHelpClick();
    QCOMPARE(s.host.messages, QStringList{form2_texts::kNoFile});
    s.host.messages.clear();
    const int modals = s.host.modals;
    s.form->BtnTuikaMondaiClick();
    QCOMPARE(s.host.messages, QStringList{form2_texts::kNoFile});
    QCOMPARE(s.host.modals, modals);  // without its template the editor does not open
    s.form->BtnShutudaiClick();
    QCOMPARE(s.faults(), QStringList());
  }

  void noIdiomList() {
    GameFolders folders;
    QFile::remove(folders.dataFile(QStringLiteral("jukugo.txt")));
    FakeHost host;
    folders.attach(host);
    TForm1 f(host);
    QVERIFY(!f.FormCreate());
    QCOMPARE(host.messages.size(), 1);
    QVERIFY(host.messages.first().contains(QStringLiteral("jukugo.txt")));
  }

  void tenMegabytesOfNoiseForTheIdiomList_data() {
    QTest::addColumn<bool>("utf8");
    QTest::newRow("random bytes") << false;
    QTest::newRow("random kanji and line ends") << true;
  }
  void tenMegabytesOfNoiseForTheIdiomList() {
    QFETCH(bool, utf8);
    GameFolders folders;
    folders.writeData(QStringLiteral("jukugo.txt"), noise(20261215, utf8));
    Session s(folders);
    if (!s.start()) {
      QCOMPARE(s.host.messages.size(), 1);  // fewer than four idioms: told why, and the end
      return;
    }
    QVERIFY(s.form->Jukugos >= 4);
    for (int question = 0; question < 3; ++question) {
      s.solveAndJudge();
      QVERIFY(s.form->StageClear);
      s.form->BtnShutudaiClick();
      QCOMPARE(s.faults(), QStringList());
      QCOMPARE(questionViolations(*s.form), QStringList());
    }
    s.close();
    QCOMPARE(savedFileViolations(folders.dataFolda), QStringList());
  }

  void addedIdiomsWithBytesThatDoNotDecode() {
    GameFolders folders;
    folders.writeData(QStringLiteral("jukugo.txt"), makeJukugo(4));
    QByteArray file;
    for (int i = 0; i < 16; ++i) file += "header\r\n";
    file += "\x8f\x74\x89\xc4\x8f\x48\x93\x7e\r\nok\r\nok\r\n";  // 春夏秋冬, whole
    file += "\x81\x20\xff\x80\r\nbad\r\nbad\r\n";                // nothing of it decodes
    file += "\x93\x8c\x90\xbc\x93\xec\x96\r\ncut\r\ncut\r\n";    // 東西南 and a cut lead byte
    file += "\x82\xa0\xa0\xfd\xfe\r\nmixed\r\nmixed\r\n";
    folders.writeUser(QStringLiteral("NewTuikamondai.txt"), file);

    Session s(folders);
    QVERIFY(s.start());
    QCOMPARE(s.form->TuikaJukugos, 1);  // 春夏秋冬: the others hold what did not decode
    bool askedABadOne = false;
    for (int question = 0; question < 6; ++question) {
      for (const QString& m : s.form->Mondai)
        askedABadOne = askedABadOne || m.contains(QChar(QChar::ReplacementCharacter));
      s.solveAndJudge();
      s.form->BtnShutudaiClick();
      QCOMPARE(s.faults(), QStringList());
    }
    // A character that did not decode is no kanji: an idiom holding one is never asked.
    QVERIFY(!askedABadOne);
    // The editor shows what could be read; saving it names the character the file cannot hold.
    s.host.onModal = [&](TForm2& editor) {
      QVERIFY(editor.MemoHelp.text().contains(QChar(QChar::ReplacementCharacter)));
      s.host.confirmAnswers << true;  // the groups the game would skip are told first
      editor.BtnTuikaOKClick();
      QVERIFY(editor.Showing);  // not saved: the window stays open with the text
      editor.BtnTuikaCancelClick();
    };
    s.host.messages.clear();
    s.form->BtnTuikaMondaiClick();
    QCOMPARE(s.host.messages.size(), 1);
    QVERIFY(s.host.messages.first().contains(QStringLiteral("U+FFFD")));
    s.close();
    QCOMPARE(savedFileViolations(folders.dataFolda), QStringList());

    Session again(folders);
    QVERIFY(again.start(true));
    QCOMPARE(again.host.questions, QStringList{kAskResume});
    QCOMPARE(again.faults(), QStringList());
  }
};

QTEST_GUILESS_MAIN(HostileEnvironmentTest)
#include "test_hostile_environment.moc"
