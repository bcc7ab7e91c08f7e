// The one sound format the game plays: RIFF WAVE, PCM 16-bit, mono, 44.1 kHz.
#pragma once

#include <QByteArray>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 44100;

// The complete file for samples in -1..1 (values outside are clamped).
QByteArray encodeWav(const std::vector<float>& samples);

}  // namespace assets
