#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace view {

namespace {

const QString kProgram = QStringLiteral("kuminarabe");
constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication take out of argv themselves (those of a release
// build of Qt for X11 and Wayland). The parser knows them only so that it does not call them
// unknown; they stay out of the help.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
};

void write(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

QString helpText(const QCommandLineParser& parser) {
  // Without an application object Qt cannot name the program on the usage line.
  const QString text = parser.helpText();
  return QStringLiteral("Usage: %1 [options]").arg(kProgram) + text.mid(text.indexOf(u'\n'));
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
  QCommandLineParser parser;
  // Qt's options are written with one dash (-platform xcb), as X programs always had them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("A sliding-tile puzzle of Japanese four-character idioms.\n"
                     "Qt's own options, such as -platform and -style, are passed on to Qt."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                              qt.takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString mistake;
  if (!parser.parse(arguments)) {
    mistake = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    mistake = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  if (!mistake.isEmpty()) {
    write(stderr, kProgram + QStringLiteral(": ") + mistake + u'\n' + helpText(parser));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    write(stdout, helpText(parser));
    return 0;
  }
  if (parser.isSet(version)) {
    write(stdout, kProgram + u' ' + QStringLiteral(KUMINARABE_VERSION) + u'\n');
    return 0;
  }
  return std::nullopt;
}

}  // namespace view
