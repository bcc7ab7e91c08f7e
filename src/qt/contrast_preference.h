#pragma once
// Which look the window shows. The player may choose it in kuminarabe.conf
// ("contrast=desktop|high|normal") or switch it with a key; by default ("desktop") the window
// follows the desktop's contrast preference, read from the desktop portal's Settings interface
// on the session bus: org.freedesktop.appearance's "contrast" (1 = high), or, where the portal
// does not carry it, GNOME's org.gnome.desktop.a11y.interface "high-contrast". It is asked
// after the first frame and never waited for, and a change is followed while the game runs.
// No session bus, no portal, or any error: the designed look, silently.

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <optional>

class QDBusPendingCallWatcher;

namespace view {

class MainView;

class ContrastPreference : public QObject {
  Q_OBJECT

 public:
  enum class Choice { Desktop, High, Normal };
  // The settings file's value; anything else is "desktop".
  static Choice parse(const QString& value);
  static QString name(Choice choice);

  explicit ContrastPreference(MainView& view);

  // The player's choice, read from the settings file: a fixed look is shown at once.
  void readChoice();
  // Asks the desktop (for "desktop"), without waiting for its answer.
  void followDesktop();
  // The player's key: the other look, remembered as the player's choice.
  void toggle();

 private slots:
  // The portal's SettingChanged(namespace, key, value).
  void settingChanged(const QDBusMessage& message);

 private:
  void ask(int question);
  void answered(QDBusPendingCallWatcher* call, int question);
  void show();

  MainView& view_;
  Choice choice_ = Choice::Desktop;
  // What the desktop said: its contrast key, and GNOME's where the portal lacks it.
  std::optional<bool> portalContrast_, gnomeHighContrast_;
};

}  // namespace view
