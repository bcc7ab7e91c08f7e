#pragma once
// Plays short WAV effects without waiting. The sound module is loaded on the first play, and
// each file on its first use; with no audio output (or no module) the game plays silently.

#include <QString>
#include <memory>

#include "qt/sound_output.h"

namespace view {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  void play(const QString& path);

 private:
  SoundOutput* output();
  std::unique_ptr<SoundOutput> output_;
  bool tried_ = false;
};

}  // namespace view
