#include "qt/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace view {

bool SoundPlayer::hasOutput() {
  if (outputState_ < 0) outputState_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
  return outputState_ == 1;
}

void SoundPlayer::play(const QString& path) {
  if (!QFileInfo::exists(path) || !hasOutput()) return;
  QSoundEffect*& effect = effects_[path];
  if (!effect) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  // Replaying restarts the effect; another effect may still be sounding.
  effect->play();
}

}  // namespace view
