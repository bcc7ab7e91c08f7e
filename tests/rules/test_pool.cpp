// The idiom files and the choice of four idioms per question.
#include <QtTest>

#include "pool/idiom_list.h"
#include "pool/question_choice.h"
#include "support/fetch.h"
#include "text/line_split.h"

namespace {

// Filler for the explanatory lines that parseTuikaMondai has to pass over. The count comes from
// the parser's own constant, so the tests put their first group where parsing begins.
QStringList header() {
  QStringList h;
  for (int i = 0; i < kTuikaHeaderLines; ++i) h << QStringLiteral("説明%1").arg(i);
  return h;
}

// A scripted random source; fails the test when it runs dry.
struct Script {
  // Consumed from the front, so the object carries state between draws.
  QList<int> values;
  int operator()(int n) {
    if (values.isEmpty()) {
      qWarning("random script ran dry");
      return 0;
    }
    // The remainder keeps a scripted number inside 0 to n - 1, as a real random source would; n
    // must not be 0.
    return values.takeFirst() % n;
  }
};

}  // namespace

class PoolTest : public QObject {
  Q_OBJECT

 private slots:
  // Each text holds one complete group in the order meaning, idiom, reading. The last row adds two
  // lines of a second group, which must be dropped and not half stored.
  void jukugoLineEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("LF") << QStringLiteral("意味\n一石二鳥\nいっせきにちょう\n");
    QTest::newRow("CRLF") << QStringLiteral("意味\r\n一石二鳥\r\nいっせきにちょう\r\n");
    QTest::newRow("CR, no final break") << QStringLiteral("意味\r一石二鳥\rいっせきにちょう");
    QTest::newRow("trailing incomplete group")
        << QStringLiteral("意味\n一石二鳥\nいっせきにちょう\n次の意味\n温故知新\n");
  }
  void jukugoLineEnds() {
    const IdiomList list = parseJukugo(splitLines(FETCHED(QString, text)));
    QCOMPARE(list.jukugo, QStringList{QStringLiteral("一石二鳥")});
    QCOMPARE(list.imi, QStringList{QStringLiteral("意味")});
    QCOMPARE(list.yomi, QStringList{QStringLiteral("いっせきにちょう")});
  }

  void jukugoSkipsOtherLengths() {
    // Three groups of three lines. The first idiom has a trailing blank and so five characters,
    // the last has three; only the middle group survives, and its meaning "c" shows that the
    // parallel lists stay aligned.
    const QStringList lines{"a", "一石二鳥 ", "b", "c", "温故知新", "d", "e", "三字語", "f"};
    const IdiomList list = parseJukugo(lines);
    QCOMPARE(list.jukugo, QStringList{QStringLiteral("温故知新")});
    QCOMPARE(list.imi, QStringList{QStringLiteral("c")});
  }

  // The row names count header and body together: 16 header lines and 3 body lines make 19 and
  // give one idiom. Five body lines hold one group and two leftover lines, so they read the same
  // as three.
  void tuikaLengths_data() {
    QTest::addColumn<int>("bodyLines");
    QTest::addColumn<int>("idioms");
    QTest::newRow("16 lines") << 0 << 0;
    QTest::newRow("18 lines") << 2 << 0;
    QTest::newRow("19 lines") << 3 << 1;
    QTest::newRow("21 lines read as 19") << 5 << 1;
    QTest::newRow("22 lines") << 6 << 2;
  }
  void tuikaLengths() {
    QStringList lines = header();
    const QStringList body{"一期一会", "一生に一度", "いちごいちえ",
                           "以心伝心", "通じ合う",   "いしんでんしん"};
    lines << body.mid(0, FETCHED(int, bodyLines));
    const IdiomList list = parseTuikaMondai(lines);
    QCOMPARE(list.size(), FETCHED(int, idioms));
    if (list.size() > 0) {
      QCOMPARE(list.jukugo[0], QStringLiteral("一期一会"));
      QCOMPARE(list.imi[0], QStringLiteral("一生に一度"));
      QCOMPARE(list.yomi[0], QStringLiteral("いちごいちえ"));
    }
  }

  void tuikaBadGroupKeepsGrouping() {
    QStringList lines = header();
    // The blank makes the first idiom five characters long. The parser must drop all three lines
    // of that group; resuming at the next line would shift the following idiom, meaning and
    // reading.
    lines << "一期一会 "
          << "末尾に空白"
          << "よみ"
          << "以心伝心"
          << "通じ合う"
          << "いしんでんしん";
    const IdiomList list = parseTuikaMondai(lines);
    QCOMPARE(list.jukugo, QStringList{QStringLiteral("以心伝心")});
    QCOMPARE(list.imi, QStringList{QStringLiteral("通じ合う")});
  }

  // What may be a question's idiom: four kanji, one tile each; the iteration mark is kanji.
  void idiomFaults_data() {
    QTest::addColumn<QString>("idiom");
    QTest::addColumn<int>("fault");
    // Faults travel as int so that the table and QCOMPARE need no support for the enum type.
    QTest::newRow("four kanji") << QStringLiteral("一期一会") << int(IdiomFault::None);
    QTest::newRow("iteration mark") << QStringLiteral("時々刻々") << int(IdiomFault::None);
    QTest::newRow("Latin letters") << QStringLiteral("ABCD") << int(IdiomFault::NotKanji);
    QTest::newRow("full-width letters") << QStringLiteral("ＡＢＣＤ") << int(IdiomFault::NotKanji);
    QTest::newRow("kana") << QStringLiteral("いちご一") << int(IdiomFault::NotKanji);
    QTest::newRow("undecoded byte") << QStringLiteral("東西南\uFFFD") << int(IdiomFault::NotKanji);
    QTest::newRow("three") << QStringLiteral("画竜点") << int(IdiomFault::NotFourCharacters);
    // Five characters, one of them no kanji: the expected fault is the length, so length is judged
    // before the kind of character.
    QTest::newRow("trailing blank")
        << QStringLiteral("一期一会 ") << int(IdiomFault::NotFourCharacters);
    QTest::newRow("empty") << QString() << int(IdiomFault::NotFourCharacters);
  }
  void idiomFaults() {
    QFETCH(QString, idiom);
    QFETCH(int, fault);
    QCOMPARE(int(idiomFault(idiom)), fault);
  }

  void tuikaReadsBuiltinOrderAsIdiomFirst() {
    QStringList lines = header();
    // In this file the idiom comes first, unlike the built-in list where the meaning does. The
    // first line here is eight characters long and is taken as the idiom, so the group is dropped.
    lines << "一度きりの出会い"
          << "一期一会"
          << "いちごいちえ";
    QCOMPARE(parseTuikaMondai(lines).size(), 0);
  }

  // A player idiom spelt like a built-in one, or like an earlier player idiom, is the same
  // question; the first keeps its meaning and reading.
  void withoutRepeats_data() {
    // builtin and added go in, kept is what must come out, in the order in which the player wrote
    // it.
    QTest::addColumn<QStringList>("builtin");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("kept");
    const QStringList builtin{"一石二鳥", "一期一会", "温故知新"};
    QTest::newRow("the editor's two examples")
        << builtin << QStringList{"温故知新", "一期一会"} << QStringList{};
    QTest::newRow("own idioms around them")
        << builtin << QStringList{"春夏秋冬", "温故知新", "花鳥風月", "一期一会"}
        << QStringList{"春夏秋冬", "花鳥風月"};
    QTest::newRow("an own idiom written twice")
        << builtin << QStringList{"花鳥風月", "春夏秋冬", "花鳥風月"}
        << QStringList{"花鳥風月", "春夏秋冬"};
    QTest::newRow("same characters in another order are another idiom")
        << builtin << QStringList{"二鳥一石"} << QStringList{"二鳥一石"};
    QTest::newRow("no built-in list")
        << QStringList{} << QStringList{"温故知新", "温故知新"} << QStringList{"温故知新"};
  }
  void withoutRepeats() {
    IdiomList added;
    for (const QString& idiom : FETCHED(QStringList, added)) {
      added.jukugo << idiom;
      // Meaning and reading are built from the idiom itself, so a result whose three lists had
      // slipped against each other would fail the comparison below.
      added.imi << idiom + QStringLiteral("の意味");
      added.yomi << idiom + QStringLiteral("のよみ");
    }
    // The leading :: is required: inside the class the plain name finds this test slot and not the
    // function under test.
    const IdiomList kept = ::withoutRepeats(added, FETCHED(QStringList, builtin));
    QCOMPARE(kept.jukugo, FETCHED(QStringList, kept));
    for (int i = 0; i < kept.size(); ++i) {
      QCOMPARE(kept.imi[i], kept.jukugo[i] + QStringLiteral("の意味"));
      QCOMPARE(kept.yomi[i], kept.jukugo[i] + QStringLiteral("のよみ"));
    }
  }

  // The player kept the editor's examples, which are built-in idioms too: however the random
  // draws fall, no round asks an idiom twice, so neither does a question. Eight idioms make a
  // round of two questions.
  void keptExamplesComeOncePerRound() {
    const QStringList builtinIdioms{"一石二鳥", "一期一会", "温故知新",
                                    "以心伝心", "臨機応変", "弱肉強食"};
    QStringList lines = header();
    lines << "温故知新"
          << "昔に学ぶ"
          << "おんこちしん"
          << "一期一会"
          << "一度きり"
          << "いちごいちえ"
          << "春夏秋冬"
          << "四季"
          << "しゅんかしゅうとう"
          << "花鳥風月"
          << "自然の美"
          << "かちょうふうげつ";
    const IdiomList added = ::withoutRepeats(parseTuikaMondai(lines), builtinIdioms);
    // Positions returned by pickPosition count through the built-in idioms first and then the
    // added ones, so the lists must be joined in this order.
    const QStringList pool = builtinIdioms + added.jukugo;
    QCOMPARE(pool.size(), 8);

    QVector<bool> builtin(builtinIdioms.size(), false), addedFlags(added.size(), false);
    int builtinCount = 0, addedCount = 0;
    // The flags work on these vectors and counters by reference: later tests read the counters
    // directly after picking. The four variables must therefore outlive flags.
    UsedFlags flags{builtin, builtinCount, addedFlags, addedCount};
    for (quint32 seed = 1; seed <= 20; ++seed) {
      QRandomGenerator rng(seed);
      const auto random = [&rng](int n) { return int(rng.bounded(quint32(n))); };
      // The flags are shared by all seeds; without this a seed would start in the middle of the
      // round the previous one left.
      flags.clear();
      QStringList round;
      // Twelve questions with two to a round give six rounds per seed, enough to cross the reset
      // several times.
      for (int question = 0; question < 12; ++question) {
        startNewRoundIfNeeded(flags);
        // No idiom in use means that a new round has just begun, so earlier idioms may come again.
        if (flags.used() == 0) round.clear();
        for (int i = 0; i < 4; ++i) {
          const QString idiom = pool[pickPosition(flags, std::ref(random))];
          QVERIFY2(!round.contains(idiom),
                   qPrintable(QStringLiteral("seed %1: %2 twice in a round").arg(seed).arg(idiom)));
          round << idiom;
        }
      }
    }
  }

  // The limit is two thirds of the pool rounded to the nearest whole number: 10 gives 6.67 and so
  // 7, 11 gives 7.33 and so 7 as well.
  void randomPhaseLimit_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("10") << 10 << 7;
    QTest::newRow("11") << 11 << 7;
    QTest::newRow("100") << 100 << 67;
  }
  void randomPhaseLimit() { QCOMPARE(::randomPhaseLimit(FETCHED(int, n)), FETCHED(int, r)); }

  // N = 10: random picks, then the lowest unused built-in idiom, then a new round.
  void choiceTenIdioms() {
    QVector<bool> builtin(10, false), added;
    int builtinCount = 0, addedCount = 0;
    UsedFlags flags{builtin, builtinCount, added, addedCount};
    // The second 3 is drawn while idiom 3 is already used, so it costs a draw but yields no pick:
    // four picks take five numbers.
    Script random{{3, 3, 7, 1, 9,  // question 1: 3, (3 again) 7, 1, 9
                   0, 4, 5}};      // question 2: 0, 4, 5 random; 4th by order
    QList<int> first, second;
    startNewRoundIfNeeded(flags);
    // std::ref makes the picks share this one script. A copy passed for each pick would begin
    // again at the first number.
    for (int i = 0; i < 4; ++i) first << pickPosition(flags, std::ref(random));
    QCOMPARE(first, (QList<int>{3, 7, 1, 9}));
    startNewRoundIfNeeded(flags);
    QCOMPARE(flags.used(), 4);
    for (int i = 0; i < 4; ++i) second << pickPosition(flags, std::ref(random));
    // Three random picks bring the used count from 4 to 7, the limit for ten idioms. The fourth
    // takes the lowest unused position: 0 and 1 are gone, so it is 2.
    QCOMPARE(second, (QList<int>{0, 4, 5, 2}));
    QVERIFY(random.values.isEmpty());
    startNewRoundIfNeeded(flags);
    // Eight of ten are used and the two left cannot fill a question of four, so the flags are
    // cleared before picking starts.
    QCOMPARE(flags.used(), 0);
    QVERIFY(std::none_of(builtin.begin(), builtin.end(), [](bool b) { return b; }));
  }

  void choiceFourIdioms() {
    QVector<bool> builtin(4, false), added;
    int builtinCount = 0, addedCount = 0;
    UsedFlags flags{builtin, builtinCount, added, addedCount};
    for (int round = 0; round < 2; ++round) {
      // With four idioms the limit is 3, so three numbers are enough and position 1 is what
      // remains. The second pass must give the same picks, which it can only do if the full pool
      // was reset.
      Script random{{2, 0, 3}};
      startNewRoundIfNeeded(flags);
      QList<int> picks;
      for (int i = 0; i < 4; ++i) picks << pickPosition(flags, std::ref(random));
      QCOMPARE(picks, (QList<int>{2, 0, 3, 1}));
    }
  }

  // N = 11 (R = 7) with the built-in pool used up: the order phase moves on to the added pool.
  void choiceOrderPhaseReachesAddedPool() {
    QVector<bool> builtin(8, true), added(3, false);
    int builtinCount = 8, addedCount = 0;
    UsedFlags flags{builtin, builtinCount, added, addedCount};
    // Eight used idioms are already past the limit of 7, so neither pick should need a random
    // number.
    Script random{{}};
    QCOMPARE(pickPosition(flags, std::ref(random)), 8);
    QCOMPARE(pickPosition(flags, std::ref(random)), 9);
    QCOMPARE(addedCount, 2);
    QVERIFY(added[0] && added[1] && !added[2]);
  }

  void choiceNeverRepeatsWithinQuestion() {
    QVector<bool> builtin(6, false), added(2, false);
    int builtinCount = 0, addedCount = 0;
    UsedFlags flags{builtin, builtinCount, added, addedCount};
    // The fixed seed makes a failure repeatable.
    QRandomGenerator rng(7);
    const auto random = [&rng](int n) { return int(rng.bounded(quint32(n))); };
    for (int question = 0; question < 50; ++question) {
      startNewRoundIfNeeded(flags);
      QSet<int> picks;
      for (int i = 0; i < 4; ++i) picks.insert(pickPosition(flags, std::ref(random)));
      QCOMPARE(picks.size(), 4);
      // The stored counters must agree with the flags themselves after each question, across the
      // resets too.
      QCOMPARE(flags.used(), int(std::count(builtin.begin(), builtin.end(), true) +
                                 std::count(added.begin(), added.end(), true)));
    }
  }
};

QTEST_APPLESS_MAIN(PoolTest)
#include "test_pool.moc"
