// The folders of src/ form a stack: a file includes from its own folder or from folders below it,
// never from one above. All of them build into one library, so only this test sees an include
// that runs up the stack.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Lowest first.
const QStringList kStack = {
    QStringLiteral("file"),       // file plumbing: whole-file reads, atomic writes
    QStringLiteral("text"),       // line splitting, the encodings, the key-file format
    QStringLiteral("save"),       // the saved-game files: layouts, read, write
    QStringLiteral("board"),      // the board value, directions, reading the rows
    QStringLiteral("game"),       // grades, stages, move wording, records, the record check
    QStringLiteral("pool"),       // idiom files and the choice of four idioms
    QStringLiteral("notebook"),   // 熟語帳: the idioms met, its file, its page's rows
    QStringLiteral("ui"),         // control records and the Host interface
    QStringLiteral("secondary"),  // the secondary window model
    QStringLiteral("app"),        // the main window model
    QStringLiteral("qt"),         // widgets, the real Host, main()
};

// Includes allowed to run up the stack, as "including file -> included file", each with its
// reason. None today.
const QStringList kExceptions = {};

// The board value stays free of Qt, so it can be read and tested without it: these files include
// no Qt header and, of the project's own files, only each other.
const QStringList kQtFree = {
    QStringLiteral("board/board.h"),
    QStringLiteral("board/board.cpp"),
    QStringLiteral("board/directions.h"),
    QStringLiteral("board/directions.cpp"),
};

QString srcDir() {
  return QStringLiteral(KUMINARABE_SOURCE_DIR "/src/");
}

QStringList includesOf(const QString& relativePath) {
  QFile file(srcDir() + relativePath);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<unreadable>")};
  static const QRegularExpression include(
      QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"),
      QRegularExpression::MultilineOption);
  QStringList found;
  for (const QRegularExpressionMatch& m : include.globalMatch(QString::fromUtf8(file.readAll())))
    found << m.captured(1) + m.captured(2);
  return found;
}

QString folderOf(const QString& path) {
  return path.section(QLatin1Char('/'), 0, 0);
}

}  // namespace

class IncludeStackTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFolderHasItsPlace() {
    QDirIterator folders(srcDir(), QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
      const QString folder = QFileInfo(folders.next()).fileName();
      QVERIFY2(kStack.contains(folder),
               qPrintable(QStringLiteral("src/%1 has no place in the stack").arg(folder)));
    }
  }

  void includesRunDownTheStack_data() {
    QTest::addColumn<QString>("file");
    QDirIterator files(srcDir(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext()) paths << QDir(srcDir()).relativeFilePath(files.next());
    paths.sort();
    for (const QString& path : paths) QTest::newRow(qPrintable(path)) << path;
  }
  void includesRunDownTheStack() {
    QFETCH(QString, file);
    const qsizetype level = kStack.indexOf(folderOf(file));
    QStringList upward;
    for (const QString& include : includesOf(file)) {
      if (!include.startsWith(QLatin1Char('"'))) continue;
      const QString path = include.mid(1);
      const qsizetype includedLevel = kStack.indexOf(folderOf(path));
      if (includedLevel >= 0 && includedLevel <= level) continue;
      if (kExceptions.contains(file + QStringLiteral(" -> ") + path)) continue;
      upward << (includedLevel < 0
                     ? path + QStringLiteral(" (from no folder of the stack)")
                     : path +
                           QStringLiteral(" (%1 is above %2)").arg(folderOf(path), folderOf(file)));
    }
    QVERIFY2(upward.isEmpty(), qPrintable(file + QStringLiteral(" includes up the stack: ") +
                                          upward.join(QStringLiteral(", "))));
  }

  void boardValueIsFreeOfQt_data() {
    QTest::addColumn<QString>("file");
    for (const QString& path : kQtFree) QTest::newRow(qPrintable(path)) << path;
  }
  void boardValueIsFreeOfQt() {
    QFETCH(QString, file);
    QVERIFY2(QFile::exists(srcDir() + file), qPrintable(file + QStringLiteral(" is missing")));
    for (const QString& include : includesOf(file)) {
      const bool qt =
          include.startsWith(QStringLiteral("<Q")) || include.startsWith(QStringLiteral("<q"));
      const bool ours = include.startsWith(QLatin1Char('"'));
      QVERIFY2(!qt && (!ours || kQtFree.contains(include.mid(1))),
               qPrintable(file + QStringLiteral(" includes ") + include.mid(1)));
    }
  }
};

QTEST_APPLESS_MAIN(IncludeStackTest)
#include "test_include_stack.moc"
