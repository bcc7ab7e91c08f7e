#pragma once
// The one door to the outside world: everything that leaves the process or waits. The Qt
// program implements it for real; tests use a scripted fake.

#include <QDateTime>
#include <QString>

class TForm2;

namespace ui {

class Host {
 public:
  virtual ~Host() = default;

  // Plain message box with an OK button.
  virtual void showMessage(const QString& text) = 0;
  // Confirmation with Yes and No; true only for Yes.
  virtual bool confirm(const QString& text) = 0;
  // Shows the secondary window modally; returns when it has closed.
  virtual void showModal(TForm2& form) = 0;
  // Lets the window repaint and delivers pending events once.
  virtual void processEvents() = 0;
  virtual void sleep(int milliseconds) = 0;
  // Plays a WAV file by path without waiting; a missing file plays nothing.
  virtual void playSound(const QString& path) = 0;
  // Opens a web address through the desktop; false when that failed.
  virtual bool openUrl(const QString& url) = 0;
  virtual QDateTime now() = 0;
  // Uniform random integer in 0..n-1.
  virtual int random(int n) = 0;
  // Ends the program at once, without saving.
  [[noreturn]] virtual void terminate(int exitCode) = 0;

  // A setting a person can change without rebuilding; `defaultValue` when it is not set.
  virtual QString setting(const QString& key, const QString& defaultValue) = 0;

  // Where the program lives (its Data folder is inside) and the user's Documents folder.
  virtual QString programFolder() = 0;
  virtual QString documentsFolder() = 0;
};

}  // namespace ui
