#pragma once
// A private X server (Xvfb) for the tests that look at windows as the desktop stacks them, read and
// driven through the X tools a player's desktop would see them by (xdotool, xwininfo).

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <memory>

class XDisplay {
 public:
  // Null with `whyNot` filled in when Xvfb or one of the tools is missing or the server fails.
  static std::unique_ptr<XDisplay> start(QString& whyNot);
  ~XDisplay();

  // `env` with DISPLAY pointed here and the xcb platform in place of any other.
  QProcessEnvironment environment(QProcessEnvironment env) const;
  // The first visible window of process `pid`; 0 when none appears in time.
  qulonglong windowOf(qint64 pid) const;
  // The windows at the top level, the lowest first.
  QList<qulonglong> stacking() const;
  qulonglong focus() const;
  void pressKey(qulonglong window, const QString& key) const;

 private:
  XDisplay() = default;
  QString run(const QString& program, const QStringList& args) const;

  QProcess server_;
  QString display_;
};
