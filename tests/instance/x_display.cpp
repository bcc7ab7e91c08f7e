/*
 * Starts a private Xvfb server and drives it by running command-line tools against it. start() is
 * the way to an object, as the constructor is private: it keeps the display number the server
 * reports, and environment() turns that number into the DISPLAY that run() gives its tools. Each
 * query or key press is one short process, waited for before the call returns, and queries parse
 * its text output. A tool that prints nothing therefore yields 0 or an empty list.
 */
#include "x_display.h"

#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 15000;
constexpr int kTries = 3;

}  // namespace

std::unique_ptr<XDisplay> XDisplay::start(QString& whyNot) {
  for (const QString& tool : {u"Xvfb"_s, u"xdotool"_s, u"xwininfo"_s}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      whyNot = tool + u" is missing (scripts/test.sh installs it)"_s;
      return nullptr;
    }
  }
  // The server picks a free display and says which on its standard output; another server
  // starting at the same moment may take it first, so it is given a few tries.
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::unique_ptr<XDisplay> x(new XDisplay);
    x->server_.setStandardErrorFile(QProcess::nullDevice());
    x->server_.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                                 u"-noreset"_s, u"-nolisten"_s, u"tcp"_s});
    // Output may come in pieces, so this waits for a whole line. The wait fails when the server
    // exits or stays silent for kWaitMs; if no number was read, the next try starts a new process.
    while (!x->server_.canReadLine() && x->server_.waitForReadyRead(kWaitMs)) {
    }
    const QString number = QString::fromLatin1(x->server_.readLine()).trimmed();
    if (!number.isEmpty()) {
      x->display_ = u":"_s + number;
      return x;
    }
  }
  whyNot = u"Xvfb did not start"_s;
  return nullptr;
}

XDisplay::~XDisplay() {
  server_.terminate();
  if (!server_.waitForFinished(kWaitMs)) server_.kill();
}

QProcessEnvironment XDisplay::environment(QProcessEnvironment env) const {
  env.insert(u"DISPLAY"_s, display_);
  env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
  return env;
}

QString XDisplay::run(const QString& program, const QStringList& args) const {
  QProcess p;
  p.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(program, args);
  if (!p.waitForFinished(kWaitMs)) {
    p.kill();
    // Lets the killed process end before its output is read and p is destroyed.
    p.waitForFinished(kWaitMs);
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

qulonglong XDisplay::windowOf(qint64 pid) const {
  const QString out = run(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                                         QString::number(pid)});
  // The search may list several windows, one to a line; empty text converts to 0.
  return out.section(u'\n', 0, 0).trimmed().toULongLong();
}

QList<qulonglong> XDisplay::stacking() const {
  // xwininfo names the children of the root from the top down.
  const QString out = run(u"xwininfo"_s, {u"-root"_s, u"-children"_s});
  static const QRegularExpression child(uR"(^\s+(0x[0-9a-f]+) )"_s,
                                        QRegularExpression::MultilineOption);
  QList<qulonglong> lowestFirst;
  // Each match is one step lower on the screen, so prepending turns the order round.
  for (const QRegularExpressionMatch& m : child.globalMatch(out))
    lowestFirst.prepend(m.captured(1).toULongLong(nullptr, 16));
  return lowestFirst;
}

qulonglong XDisplay::focus() const {
  return run(u"xdotool"_s, {u"getwindowfocus"_s}).trimmed().toULongLong();
}

void XDisplay::pressKey(qulonglong window, const QString& key) const {
  run(u"xdotool"_s, {u"key"_s, u"--window"_s, QString::number(window), key});
}
