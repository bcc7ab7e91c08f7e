// A tiny additive synthesiser: enveloped tones mixed into one buffer.
#pragma once

#include <vector>

namespace assets {

struct Tone {
  double start = 0;     // seconds from the beginning of the sound
  double length = 0.2;  // seconds, release included
  double hz = 440;
  double gain = 1;
  double attack = 0.01;   // seconds to full level (a raised cosine, so no click)
  double release = 0.06;  // seconds of fade at the end (a raised cosine down to silence)
  double decay = 0;       // exponential fall per second after the attack; 0 holds the level
  std::vector<double> partials{1.0};  // levels of harmonics 1, 2, 3 …
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the frequency
};

// A silent buffer long enough for `seconds`.
std::vector<float> silence(double seconds);

// Mixes the tone into the buffer; parts that fall past its end are dropped.
void addTone(std::vector<float>& buffer, const Tone& tone);

// Scales the buffer so its loudest sample sits at `peakDb` dBFS (a negative number).
void normalise(std::vector<float>& buffer, double peakDb);

// Midi note number to frequency (69 = A4 = 440 Hz).
double noteHz(int midiNote);

}  // namespace assets
