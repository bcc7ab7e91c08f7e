// The sound module: short WAV effects through QSoundEffect, each file loaded on its first use.
#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "qt/sound_output.h"

namespace {

class SoundEffects : public view::SoundOutput {
 public:
  void play(const QString& path) override {
    QSoundEffect*& effect = effects_[path];
    if (!effect) {
      effect = new QSoundEffect(&owner_);
      effect->setSource(QUrl::fromLocalFile(path));
    }
    // Replaying restarts the effect; another effect may still be sounding.
    effect->play();
  }

 private:
  QObject owner_;
  QHash<QString, QSoundEffect*> effects_;
};

}  // namespace

extern "C" Q_DECL_EXPORT view::SoundOutput* kuminarabe_create_sound_output() {
  // With no audio output nothing is loaded at all, so a silent machine stays quiet and fast.
  if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
  return new SoundEffects;
}
