/*
 * Chooses between the high-contrast and the designed look from the player's setting and the
 * desktop's answers. Answers and change signals arrive asynchronously and are kept in two optional
 * values, one for the portal's own key and one for GNOME's; show() weighs them against the
 * player's choice and sets the look. readChoice() has to run before followDesktop(), which asks
 * nothing when the player has fixed a look.
 */
#include "qt/contrast_preference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <array>

#include "qt/main_view.h"
#include "qt/user_settings.h"

namespace view {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kContrast = QStringLiteral("contrast");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kGnomeHighContrast = QStringLiteral("high-contrast");
// The key in kuminarabe.conf.
const QString kSettingKey = QStringLiteral("contrast");

// A portal value comes wrapped in one variant (ReadOne) or two (Read, the older method).
QVariant unwrapped(QVariant value) {
  while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

// The two keys differ in type: the portal's is a number, where 1 alone means high, and GNOME's is
// a boolean.
bool isHighContrast(const QString& space, const QVariant& value) {
  if (space == kAppearance) return value.toUInt() == 1;
  return value.toBool();
}

// The questions asked in turn until one is answered: the newer ReadOne before Read, which every
// version of the portal has; the portal's own key before GNOME's.
struct Question {
  QString method, space, key;
};
const std::array<Question, 4>& questions() {
  static const std::array<Question, 4> list{{
      {QStringLiteral("ReadOne"), kAppearance, kContrast},
      {QStringLiteral("Read"), kAppearance, kContrast},
      {QStringLiteral("ReadOne"), kGnomeA11y, kGnomeHighContrast},
      {QStringLiteral("Read"), kGnomeA11y, kGnomeHighContrast},
  }};
  return list;
}
// The index in questions() where GNOME's key begins; it must move with the list.
constexpr int kFirstGnomeQuestion = 2;

}  // namespace

// Case and surrounding spaces do not matter, so " High " is read as High.
ContrastPreference::Choice ContrastPreference::parse(const QString& value) {
  const QString v = value.trimmed().toLower();
  if (v == QStringLiteral("high")) return Choice::High;
  if (v == QStringLiteral("normal")) return Choice::Normal;
  return Choice::Desktop;
}

QString ContrastPreference::name(Choice choice) {
  switch (choice) {
    case Choice::High:
      return QStringLiteral("high");
    case Choice::Normal:
      return QStringLiteral("normal");
    case Choice::Desktop:
      break;
  }
  return QStringLiteral("desktop");
}

ContrastPreference::ContrastPreference(MainView& view) : view_(view) {
  view_.onLookKey = [this] { toggle(); };
}

void ContrastPreference::readChoice() {
  choice_ = parse(userSettings()->value(kSettingKey).toString());
  if (choice_ != Choice::Desktop) show();
}

void ContrastPreference::followDesktop() {
  if (choice_ != Choice::Desktop) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // Subscribed before the first question is sent, so that a change made while the answer is on its
  // way is not missed.
  bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
              SLOT(settingChanged(QDBusMessage)));
  ask(0);
}

void ContrastPreference::ask(int question) {
  // Running past the last question ends the search and leaves the look as it is.
  if (question >= static_cast<int>(questions().size())) return;
  const Question& q = questions()[static_cast<size_t>(question)];
  QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, q.method);
  call << q.space << q.key;
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, question](QDBusPendingCallWatcher* w) { answered(w, question); });
}

void ContrastPreference::answered(QDBusPendingCallWatcher* call, int question) {
  // The watcher is still emitting its signal here, so it is deleted later, from the event loop.
  call->deleteLater();
  const QDBusPendingReply<QDBusVariant> reply = *call;
  const Question& q = questions()[static_cast<size_t>(question)];
  // An error picks the next question. If ReadOne is unknown (question 0), Read follows with the
  // same key (1); if that fails because the key is missing, GNOME's key is tried from question 2.
  // Any error there other than an unknown method ends the search.
  if (reply.isError()) {
    switch (reply.error().type()) {
      case QDBusError::UnknownMethod:  // an older portal: the same key by the older method
        ask(question + 1);
        break;
      case QDBusError::ServiceUnknown:  // no portal at all: nothing more to ask
        break;
      default:  // the portal lacks the key: GNOME's, if not asked yet
        if (question < kFirstGnomeQuestion) ask(kFirstGnomeQuestion);
        break;
    }
    return;
  }
  const bool high = isHighContrast(q.space, unwrapped(reply.argumentAt(0)));
  (q.space == kAppearance ? portalContrast_ : gnomeHighContrast_) = high;
  show();
}

void ContrastPreference::settingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() != 3) return;
  const QString space = arguments[0].toString(), key = arguments[1].toString();
  const bool high = isHighContrast(space, unwrapped(arguments[2]));
  // The signal reports other settings too; those return without touching the look.
  if (space == kAppearance && key == kContrast)
    portalContrast_ = high;
  else if (space == kGnomeA11y && key == kGnomeHighContrast)
    gnomeHighContrast_ = high;
  else
    return;
  show();
}

void ContrastPreference::toggle() {
  // The switch goes by the look on screen, not by the stored choice: with Desktop chosen and high
  // contrast shown, the key gives Normal. It never leads back to Desktop.
  choice_ = view_.look().highContrast() ? Choice::Normal : Choice::High;
  userSettings()->setValue(kSettingKey, name(choice_));
  show();
}

void ContrastPreference::show() {
  bool high = false;
  switch (choice_) {
    case Choice::High:
      high = true;
      break;
    case Choice::Normal:
      break;
    case Choice::Desktop:
      // The portal's key wins whenever it has been answered, even with false: portal false and
      // GNOME true give the designed look. GNOME's value counts only while the portal's is unset,
      // and with neither known the look is the designed one. Under a fixed choice both are still
      // recorded but have no effect.
      high = portalContrast_.value_or(gnomeHighContrast_.value_or(false));
      break;
  }
  view_.setLook(Look(high ? Look::Kind::HighContrast : Look::Kind::Designed));
}

}  // namespace view
