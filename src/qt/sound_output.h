#pragma once
// What the sound module offers the program. Qt Multimedia and the audio libraries behind it
// are a quarter of what the program would otherwise load at start, and most plays come long
// after the window is up, so they live in a module loaded on the first sound.

#include <QString>

namespace view {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a WAV file without waiting; replaying restarts it.
  virtual void play(const QString& path) = 0;
};

}  // namespace view

// The module's one entry point: a new output, or nullptr when the machine has no audio output.
extern "C" {
using KuminarabeCreateSoundOutput = view::SoundOutput* (*)();
}
inline constexpr const char* kCreateSoundOutputSymbol = "kuminarabe_create_sound_output";
