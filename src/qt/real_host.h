#pragma once
// The Host of the real program: Qt message boxes, the secondary window as a modal dialog,
// real sleeps and sounds, the desktop's URL handler, and one random generator seeded from the
// clock.

#include <QRandomGenerator>
#include <QStringView>
#include <QWidget>
#include <functional>

#include "qt/sound_player.h"
#include "ui/host.h"

namespace view {

// The secondary window's name in the settings file.
inline constexpr QStringView kSecondaryWindowName = u"secondaryWindow";

class RealHost : public ui::Host {
 public:
  RealHost();

  // The main window, parent of message boxes; `sync` brings the widgets in line with the models;
  // `zoom` tells the main window's factor, at which the boxes and the secondary window are drawn.
  void attach(QWidget* window, std::function<void()> sync, std::function<double()> zoom = {});

  void showMessage(const QString& text) override;
  bool confirm(const QString& text) override;
  void showModal(TForm2& form) override;
  void processEvents() override;
  void sleep(int milliseconds) override;
  void playSound(const QString& path) override;
  bool openUrl(const QString& url) override;
  QDateTime now() override;
  int random(int n) override;
  [[noreturn]] void terminate(int exitCode) override;
  QString setting(const QString& key, const QString& defaultValue) override;
  QString programFolder() override;
  QString documentsFolder() override;

 protected:
  // Brings the window in line with the models and puts it on screen now, as a pause does first.
  void showNow();

 private:
  void sync();
  double zoom() const;
  QWidget* window_ = nullptr;
  std::function<void()> sync_;
  std::function<double()> zoom_;
  QRandomGenerator rng_;
  SoundPlayer sounds_;
};

}  // namespace view
