#pragma once
// Plays short WAV effects without waiting. Each file is loaded once, on its first use; with no
// audio output nothing is loaded at all, so a silent machine stays quiet and fast.

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace view {

class SoundPlayer : public QObject {
 public:
  explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
  void play(const QString& path);

 private:
  bool hasOutput();
  QHash<QString, QSoundEffect*> effects_;
  int outputState_ = -1;  // -1 unknown, 0 none, 1 present
};

}  // namespace view
