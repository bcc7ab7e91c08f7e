/*
 * Builds sounds by adding tones into one float buffer. A caller sizes the buffer with silence,
 * mixes with addTone, which shapes each sample by envelope, and calls normalise last. Sums may
 * pass 1 until then, and gains matter only relative to each other.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace assets {

namespace {

// 0 → 0 and 1 → 1 along half a cosine: a fade without the corner a straight ramp has.
double smoothRamp(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// With length 0.2 and release 0.06 the tail starts at 0.14 and is at half level at 0.17. A zero
// attack or release skips its ramp, and the division by zero with it.
double envelope(const Tone& tone, double t) {
  const double rise = tone.attack > 0 ? smoothRamp(t / tone.attack) : 1.0;
  const double fall = std::exp(-tone.decay * std::max(0.0, t - tone.attack));
  const double tail = tone.release > 0 ? smoothRamp((tone.length - t) / tone.release) : 1.0;
  return rise * fall * tail;
}

}  // namespace

std::vector<float> silence(double seconds) {
  return std::vector<float>(std::size_t(std::ceil(seconds * kSampleRate)), 0.0f);
}

void addTone(std::vector<float>& buffer, const Tone& tone) {
  const auto first = std::size_t(std::llround(tone.start * kSampleRate));
  const auto count = std::size_t(std::llround(tone.length * kSampleRate));
  const double twoPi = 2 * std::numbers::pi;
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double wobble = 1 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoHz * t);
    double value = 0;
    for (std::size_t h = 0; h < tone.partials.size(); ++h) {
      // Harmonics above hearing only alias back as noise.
      if (tone.hz * double(h + 1) > kSampleRate * 0.45) break;
      value += tone.partials[h] * std::sin(phase * double(h + 1));
    }
    buffer[first + i] += float(tone.gain * envelope(tone, t) * value);
    // Summing the phase keeps the wave continuous while vibrato shifts the pitch. Wrapping at a
    // full turn is inaudible because harmonics are whole multiples.
    phase = std::fmod(phase + twoPi * tone.hz * wobble / kSampleRate, twoPi);
  }
}

void normalise(std::vector<float>& buffer, double peakDb) {
  float peak = 0;
  for (const float s : buffer) peak = std::max(peak, std::abs(s));
  // Silence has no peak to divide by, so it stays as it is.
  if (peak == 0) return;
  const auto scale = float(std::pow(10.0, peakDb / 20.0) / peak);
  for (float& s : buffer) s *= scale;
}

double noteHz(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace assets
