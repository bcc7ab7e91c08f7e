// The program's command line, run as a person would run it: it has to answer without a display.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "qt/command_line.h"

namespace {

// The result of one run of the program. The exit code stays -1 when the program did not end by
// itself, so a comparison with 0 or 2 fails instead of passing by accident.
struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

// No display of any kind: a program that reaches for a window system fails instead of answering.
Run runProgram(const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes as well, because a value inherited from the test run, such as offscreen,
  // would let the program open its window system unnoticed.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(KUMINARABE_PROGRAM), arguments);
  Run run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    // Waits once more so that the killed process is gone before its QProcess object is destroyed.
    process.waitForFinished();
    return run;
  }
  // After a crash the exit code carries no meaning, so it is not copied.
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

using OptionList = QList<QPair<QString, QString>>;  // "-h, --help" -> what it does

OptionList optionsOfHelp(const QString& help) {
  OptionList options;
  // Takes all that follows the heading. If the heading is missing the result is empty, and so is
  // the list of options.
  const QStringList lines = help.section(QStringLiteral("Options:\n"), 1).split(u'\n');
  // The first group stops at the first run of two or more blanks. The single blank inside "-h,
  // --help" therefore stays part of the option, and the text after the wide gap becomes its
  // description.
  static const QRegularExpression row(QStringLiteral("^\\s+(-\\S.*?)\\s{2,}(\\S.*)$"));
  for (const QString& line : lines) {
    const auto match = row.match(line);
    if (match.hasMatch()) options.append({match.captured(1), match.captured(2)});
  }
  return options;
}

// The arguments of a roff macro line (".BR \-h ", " \-\-help"), joined as the macro prints them.
QString roffText(const QString& line) {
  static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
  QString text;
  // Drops the macro's name, which is everything up to the first blank.
  auto it = argument.globalMatch(line.section(u' ', 1));
  while (it.hasNext()) {
    const auto match = it.next();
    // Each match fills just one of the two groups, the quoted or the bare one, and the other adds
    // nothing. Blanks between arguments vanish while blanks inside quotes stay: .BR "\-h, "
    // \-\-help becomes "-h, --help".
    text += match.captured(1) + match.captured(2);
  }
  return text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// The .TP entries of the OPTIONS section: the tag line, then one line saying what it does.
OptionList optionsOfManPage(const QStringList& lines) {
  OptionList options;
  const qsizetype start = lines.indexOf(QStringLiteral(".SH OPTIONS"));
  // A missing section gives start = -1 and so i = 0, which ends the loop at once with an empty
  // list. The upper bound keeps the two lines after a .TP within the page.
  for (qsizetype i = start + 1; i >= 1 && i + 2 < lines.size(); ++i) {
    if (lines[i].startsWith(QStringLiteral(".SH"))) break;
    if (lines[i] == QStringLiteral(".TP")) options.append({roffText(lines[i + 1]), lines[i + 2]});
  }
  return options;
}

// The macro has to be a string literal, since it is joined to its neighbours at compile time.
QString versionLine() {
  return QStringLiteral("kuminarabe " KUMINARABE_VERSION "\n");
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");  // else the version
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << false;
    // Covers the three forms an option of Qt can take: value in the next argument, value after an
    // equals sign, and no value. The name xcb must not be taken for a stray argument, nor make the
    // program look for a display.
    QTest::newRow("after Qt's options")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
                       QStringLiteral("--version")}
        << false;
  }
  void answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    if (!help) {
      QCOMPARE(run.out, versionLine());
      return;
    }
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: kuminarabe [options]\n")),
             qPrintable(run.out));
    const OptionList options = optionsOfHelp(run.out);
    // An exact number, so an option of Qt that slipped into the list would fail here.
    QCOMPARE(options.size(), 2);  // Qt's options are accepted but not listed
    QVERIFY(options[0].first == QStringLiteral("-h, --help"));
    QVERIFY(options[1].first == QStringLiteral("-v, --version"));
  }

  void mistakesGiveTheUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown long") << QStringList{QStringLiteral("--bogus")}
                                  << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("unknown short")
        << QStringList{QStringLiteral("-x")} << QStringLiteral("Unknown option 'x'.");
    // The mistake wins over a request for help that comes after it, so the exit code is still 2.
    QTest::newRow("before --help")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")}
        << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("an argument") << QStringList{QStringLiteral("game.dat")}
                                 << QStringLiteral("Unexpected argument 'game.dat'.");
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")}
        << QStringLiteral("Missing value after '-platform'.");
  }
  void mistakesGiveTheUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // The usage is taken from the program itself, so the expected text follows the help when that
    // changes.
    const Run help = runProgram({QStringLiteral("--help")});
    // The message and the whole usage go to the error stream, and standard output stays empty for
    // a caller that reads it.
    QCOMPARE(run.err, QStringLiteral("kuminarabe: ") + error + u'\n' + help.out);
  }

  // Without options, or with Qt's alone, the game starts: the command line is not answered.
  void startsTheGame_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("Qt's options") << QStringList{
        QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--style"),
        QStringLiteral("fusion")};
  }
  void startsTheGame() {
    QFETCH(QStringList, arguments);
    // The first entry stands for the program's name, as in the argv of main().
    QList<QByteArray> bytes{QByteArrayLiteral("kuminarabe")};
    for (const QString& argument : arguments) bytes.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers lead into `bytes`, so they are taken once the list is complete, and the list
    // has to outlive the call.
    for (QByteArray& b : bytes) argv.push_back(b.data());
    // Called directly instead of through runProgram(), because a game that starts would not end by
    // itself. No value means that there is nothing to answer and the caller goes on to the game.
    QVERIFY(!view::answerCommandLine(static_cast<int>(argv.size()), argv.data()).has_value());
  }

  void manPageAgreesWithHelp() {
    QFile page(QStringLiteral(KUMINARABE_MAN_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    const Run help = runProgram({QStringLiteral("--help")});
    // Compares the pairs in order, so the spelling, the sequence and the description of the
    // options must all match.
    QCOMPARE(optionsOfManPage(lines), optionsOfHelp(help.out));
    // The page's header names the version the program reports.
    const QString header = lines.filter(QRegularExpression(QStringLiteral("^\\.TH "))).value(0);
    // Without a .TH line the header is an empty string and the check fails. The version is looked
    // for with its quotes, so a longer version that merely begins the same way does not match.
    QVERIFY2(header.contains(u'"' + versionLine().trimmed() + u'"'), qPrintable(header));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
