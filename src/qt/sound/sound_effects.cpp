// The sound module: short WAV effects through QSoundEffect, each file loaded on its first use.
// Starting an effect waits on the sound server (a millisecond or more), so the effects live in
// a thread of their own and a click is answered on screen without that wait.
#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include "qt/sound_output.h"

namespace {

class SoundEffects : public view::SoundOutput {
 public:
  SoundEffects() {
    thread_.setObjectName(QStringLiteral("sound effects"));
    owner_.moveToThread(&thread_);
    thread_.start();
  }
  ~SoundEffects() override {
    // The effects belong to the sound thread and end there, before it stops.
    QMetaObject::invokeMethod(
        &owner_, [this] { qDeleteAll(owner_.children()); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  void play(const QString& path) override {
    QMetaObject::invokeMethod(&owner_, [this, path] { playHere(path); });
  }

 private:
  // Runs in the sound thread.
  void playHere(const QString& path) {
    QSoundEffect*& effect = effects_[path];
    if (!effect) {
      effect = new QSoundEffect(&owner_);
      effect->setSource(QUrl::fromLocalFile(path));
    }
    // Replaying restarts the effect; another effect may still be sounding.
    effect->play();
  }

  QThread thread_;
  QObject owner_;
  QHash<QString, QSoundEffect*> effects_;  // used in the sound thread only
};

}  // namespace

extern "C" Q_DECL_EXPORT view::SoundOutput* kuminarabe_create_sound_output() {
  // With no audio output nothing is loaded at all, so a silent machine stays quiet and fast.
  if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
  return new SoundEffects;
}
