#pragma once
// A scripted Host for tests: queued answers, recorded sleeps that do not sleep, a seeded or
// scripted random source, and hooks that run inside message boxes, pumps and modal windows
// (to deliver a tick or a click there).

#include <QDateTime>
#include <QQueue>
#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <map>
#include <stdexcept>

#include "ui/host.h"

// Thrown by terminate(): the program would have ended here.
struct HostTerminated : std::runtime_error {
  int exitCode;
  explicit HostTerminated(int code) : std::runtime_error("terminated"), exitCode(code) {}
};

class FakeHost : public ui::Host {
 public:
  explicit FakeHost(quint32 seed = 1) : rng_(seed) {}

  // --- script ---
  QList<bool> confirmAnswers;            // answers to confirm(); empty queue answers No
  QList<int> randomScript;               // values random() returns first (each taken modulo n)
  std::function<void()> onMessage;       // runs inside showMessage()
  std::function<void()> onConfirm;       // runs inside confirm()
  std::function<void()> onPump;          // runs inside processEvents()
  std::function<void(TForm2&)> onModal;  // runs while the secondary window is "open"
  QDateTime clock = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0));
  QString program;    // program folder (its Data folder inside)
  QString documents;  // Documents folder
  std::map<QString, QString> settings;
  bool openUrlSucceeds = true;

  // --- record ---
  QStringList messages;
  QStringList questions;
  QStringList sounds;  // file names (without folder) in the order played
  QStringList openedUrls;
  QList<int> sleeps;
  int pumps = 0;
  int modals = 0;

  void showMessage(const QString& text) override {
    messages << text;
    if (onMessage) onMessage();
  }
  bool confirm(const QString& text) override {
    questions << text;
    if (onConfirm) onConfirm();
    return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
  }
  void showModal(TForm2& form) override {
    ++modals;
    if (onModal) onModal(form);
  }
  void processEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  void sleep(int ms) override { sleeps << ms; }
  void playSound(const QString& path) override { sounds << path.section(QLatin1Char('/'), -1); }
  bool openUrl(const QString& url) override {
    openedUrls << url;
    return openUrlSucceeds;
  }
  QDateTime now() override { return clock; }
  int random(int n) override {
    if (!randomScript.isEmpty()) return randomScript.takeFirst() % n;
    return static_cast<int>(rng_.bounded(static_cast<quint32>(n)));
  }
  [[noreturn]] void terminate(int exitCode) override { throw HostTerminated(exitCode); }
  QString setting(const QString& key, const QString& defaultValue) override {
    const auto it = settings.find(key);
    return it == settings.end() ? defaultValue : it->second;
  }
  QString programFolder() override { return program; }
  QString documentsFolder() override { return documents; }

 private:
  QRandomGenerator rng_;
};
