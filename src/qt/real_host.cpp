#include "qt/real_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <cstdlib>

#include "qt/form2_dialog.h"
#include "qt/message_box.h"
#include "qt/user_settings.h"
#include "qt/window_size.h"

namespace view {

RealHost::RealHost()
    : rng_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF)) {}

void RealHost::attach(QWidget* window, std::function<void()> sync, std::function<double()> zoom) {
  window_ = window;
  sync_ = std::move(sync);
  zoom_ = std::move(zoom);
}

double RealHost::zoom() const {
  return zoom_ ? zoom_() : 1.0;
}

void RealHost::sync() {
  if (sync_) sync_();
}

void RealHost::showMessage(const QString& text) {
  sync();
  makeMessageBox(BoxKind::Notice, text, zoom(), window_)->exec();
}

bool RealHost::confirm(const QString& text) {
  sync();
  return makeMessageBox(BoxKind::Question, text, zoom(), window_)->exec() == QMessageBox::Yes;
}

void RealHost::showModal(TForm2& form) {
  sync();
  Form2Dialog dialog(form, window_);
  const QSize designed = dialog.viewport().designedAt(1);
  // Unless the player sized it, the window opens at the main window's factor, as far as the
  // screen holds.
  const QSize zoomed = dialog.viewport().designedAt(zoom());
  const QSize opened = restoreWindowSize(dialog, kSecondaryWindowName, designed, zoomed);
  dialog.exec();
  rememberWindowSize(dialog, kSecondaryWindowName, opened);
}

void RealHost::processEvents() {
  sync();
  QCoreApplication::processEvents();
  sync();
}

void RealHost::showNow() {
  sync();
  // What changed is painted at once; the rest of the window is on screen already (repainting
  // all of it cost more than the whole judgement besides).
  if (window_) QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
}

void RealHost::sleep(int milliseconds) {
  showNow();
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void RealHost::playSound(const QString& path) {
  sounds_.play(path);
}

bool RealHost::openUrl(const QString& url) {
  return QDesktopServices::openUrl(QUrl(url));
}

QDateTime RealHost::now() {
  return QDateTime::currentDateTime();
}

int RealHost::random(int n) {
  return static_cast<int>(rng_.bounded(static_cast<quint32>(n)));
}

void RealHost::terminate(int exitCode) {
  std::_Exit(exitCode);
}

QString RealHost::setting(const QString& key, const QString& defaultValue) {
  return userSettings()->value(key, defaultValue).toString();
}

QString RealHost::programFolder() {
  const QString beside = QCoreApplication::applicationDirPath();
  if (QDir(beside + QStringLiteral("/Data")).exists()) return beside;
  // Installed: the data is where the build's install layout puts it, seen from the program.
  const QString installed = QDir::cleanPath(beside + QStringLiteral("/" KUMINARABE_DATA_FROM_BIN));
  if (QDir(installed + QStringLiteral("/Data")).exists()) return installed;
  return beside;
}

QString RealHost::documentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

}  // namespace view
