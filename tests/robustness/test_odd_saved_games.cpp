// Saved games the checks accept although the game itself would never write them (hand-made, or
// from another version): resuming and playing on from them keeps every rule, and what the game
// saves next is one it will trust. The cases are those the fuzz targets found.
#include <QtTest>

#include "app/form1.h"
#include "pool/idiom_list.h"
#include "robustness/invariants.h"
#include "robustness/saved_state.h"
#include "support/fixtures.h"
#include "text/ansi_codec.h"
#include "text/line_split.h"
#include "text/text_file.h"

namespace {

// A question being solved at `kyu` and `stage` with the given Level, its board at home but for
// the waiting tile 15, idioms 0 to 3 of the list.
void writeSavedGame(const GameFolders& folders, int kyu, int stage, int level) {
  TDataRec1 rec;
  rec.Stage = stage;
  rec.Level = level;
  rec.Kaitothu = true;
  rec.Kyu = kyu;
  for (int c = 0; c < 16; ++c) rec.PanelNo[c] = c == 15 ? -1 : c;
  rec.OutPanelNo = 15;
  rec.SpaceNo = 15;
  rec.HighScore = {200, 350, 550, 800};
  rec.ShutudaiPanelNo = rec.PanelNo;
  rec.ShutudaiNo = {0, 1, 2, 3};
  folders.writeUser(QStringLiteral("record1.dat"), toBytes(rec));
  folders.writeUser(QStringLiteral("record3.ini"), QByteArray("[Sound]\r\nUse=0\r\n"));
  const IdiomList pool =
      parseJukugo(readUtf8Lines(folders.dataFile(QStringLiteral("jukugo.txt"))).value());
  QStringList lines;
  for (int i = 0; i < 4; ++i) lines << pool.jukugo[i] << pool.imi[i] << pool.yomi[i];
  folders.writeUser(QStringLiteral("record.txt"), encodeAnsi(joinWithCrLf(lines)).bytes);
}

}  // namespace

class OddSavedGamesTest : public QObject {
  Q_OBJECT

 private slots:
  void clearingAStageAtTheLongestHistory_data() {
    QTest::addColumn<int>("kyu");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("nextLevel");
    QTest::newRow("grade 1 at 101") << 1 << 1 << 101 << 101;
    QTest::newRow("grade 2, even stage at 101") << 2 << 4 << 101 << 101;
    QTest::newRow("grade 1 at 100") << 1 << 3 << 100 << 101;
    QTest::newRow("grade 3, odd stage at 101") << 3 << 5 << 101 << 101;
  }
  void clearingAStageAtTheLongestHistory() {
    QFETCH(int, kyu);
    QFETCH(int, stage);
    QFETCH(int, level);
    QFETCH(int, nextLevel);
    GameFolders folders;
    writeSavedGame(folders, kyu, stage, level);
    FakeHost host;
    folders.attach(host);
    host.confirmAnswers = {true};
    TForm1 f(host);
    QVERIFY(f.FormCreate());
    for (int i = 0; i < 3; ++i) f.Timer1Timer();
    QCOMPARE(f.Level, level);
    f.PanelMojiClick(f.Ban.OutPanelNo);  // the board is at home: all four rows right
    QVERIFY(f.StageClear);
    f.BtnShutudaiClick();
    QCOMPARE(f.Stage, stage + 1);
    QCOMPARE(f.Level, nextLevel);
    QCOMPARE(boardViolations(f) + stateViolations(f, true), QStringList());
    f.FormCloseQuery();
    QCOMPARE(savedFileViolations(folders.dataFolda), QStringList());
  }
};

QTEST_GUILESS_MAIN(OddSavedGamesTest)
#include "test_odd_saved_games.moc"
