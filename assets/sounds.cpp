#include "sounds.h"

#include "synth.h"

namespace assets {

namespace {

// Loudest sample of the tunes, a little under -3 dBFS; the click stays softer, it comes often.
constexpr double kTunePeakDb = -3.5;
constexpr double kClickPeakDb = -9;

// A soft brass: strong low harmonics that thin out quickly.
const std::vector<double> kBrass{1.0, 0.55, 0.35, 0.2, 0.12, 0.06};
// A flute-like voice for the gentle motif.
const std::vector<double> kFlute{1.0, 0.22, 0.07};

Tone brass(double start, double length, int note, double gain) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = noteHz(note);
  t.gain = gain;
  t.attack = 0.012;
  t.release = 0.05;
  t.decay = 1.5;
  t.partials = kBrass;
  return t;
}

// A held chord note that swells a little and rings out.
Tone held(double start, double length, int note, double gain) {
  Tone t = brass(start, length, note, gain);
  t.attack = 0.02;
  t.release = length * 0.35;
  t.decay = 0.7;
  t.vibratoHz = 5.5;
  t.vibratoDepth = 0.004;
  return t;
}

// A high, quickly fading sine: the glint on top of a finished phrase.
Tone bell(double start, int note, double gain) {
  Tone t;
  t.start = start;
  t.length = 0.5;
  t.hz = noteHz(note);
  t.gain = gain;
  t.attack = 0.003;
  t.release = 0.1;
  t.decay = 7;
  return t;
}

// A short knock on wood: a quick attack and a fast fall.
Tone knock(double start, double length, double hz, double gain, double decay) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = hz;
  t.gain = gain;
  t.attack = 0.0015;
  t.release = 0.012;
  t.decay = decay;
  return t;
}

}  // namespace

std::vector<float> synthClick() {
  // Two inharmonic partials over a short body, all dying within a few milliseconds: wood, not a
  // beep.
  std::vector<float> out = silence(0.055);
  addTone(out, knock(0, 0.055, 430, 0.6, 55));
  addTone(out, knock(0, 0.055, 910, 1.0, 75));
  addTone(out, knock(0, 0.030, 2350, 0.3, 130));
  normalise(out, kClickPeakDb);
  return out;
}

std::vector<float> synthRefuse() {
  // Two low muted knocks, the second a little lower: the click's wood, but a "no" rather than a
  // move. As soft as the click, and over within a fifth of a second.
  std::vector<float> out = silence(0.2);
  for (Tone t : {knock(0.00, 0.08, 220, 1.0, 30), knock(0.09, 0.08, 175, 0.9, 30)}) {
    t.release = 0.03;
    t.partials = kFlute;
    addTone(out, t);
  }
  normalise(out, kClickPeakDb);
  return out;
}

std::vector<float> synthSeikai() {
  // C major rising to the octave, then held as a chord.
  std::vector<float> out = silence(1.25);
  addTone(out, brass(0.00, 0.16, 72, 0.8));
  addTone(out, brass(0.11, 0.16, 76, 0.8));
  addTone(out, brass(0.22, 0.16, 79, 0.8));
  addTone(out, held(0.33, 0.92, 84, 0.8));
  addTone(out, held(0.33, 0.92, 76, 0.4));
  addTone(out, held(0.33, 0.92, 79, 0.4));
  addTone(out, held(0.33, 0.92, 60, 0.45));
  addTone(out, bell(0.33, 96, 0.25));
  normalise(out, kTunePeakDb);
  return out;
}

std::vector<float> synthFuseikai() {
  // An A minor arpeggio falling softly, settling on a quiet low chord.
  std::vector<float> out = silence(1.25);
  const auto soft = [](double start, double length, int note, double gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = noteHz(note);
    t.gain = gain;
    t.attack = 0.03;
    t.release = 0.14;
    t.decay = 1.2;
    t.partials = kFlute;
    return t;
  };
  addTone(out, soft(0.00, 0.34, 76, 0.8));
  addTone(out, soft(0.26, 0.34, 72, 0.8));
  addTone(out, soft(0.52, 0.34, 69, 0.8));
  Tone last = soft(0.78, 0.47, 64, 0.8);
  last.vibratoHz = 5;
  last.vibratoDepth = 0.005;
  last.release = 0.25;
  addTone(out, last);
  Tone low = soft(0.78, 0.47, 57, 0.45);
  low.release = 0.25;
  addTone(out, low);
  normalise(out, kTunePeakDb - 1.5);
  return out;
}

std::vector<float> synthGameClear() {
  // A call of three short notes, a rising answer, and a full C major chord with bells.
  std::vector<float> out = silence(2.6);
  for (const double start : {0.00, 0.14, 0.28}) {
    addTone(out, brass(start, 0.12, 67, 0.75));
    addTone(out, brass(start, 0.12, 64, 0.35));
  }
  addTone(out, brass(0.42, 0.42, 72, 0.8));
  addTone(out, brass(0.42, 0.42, 64, 0.35));
  addTone(out, brass(0.86, 0.16, 67, 0.75));
  addTone(out, brass(1.04, 0.16, 72, 0.75));
  addTone(out, brass(1.22, 0.16, 76, 0.75));
  constexpr double kChord = 1.40;
  constexpr double kChordLength = 1.2;
  addTone(out, held(kChord, kChordLength, 84, 0.7));
  addTone(out, held(kChord, kChordLength, 79, 0.45));
  addTone(out, held(kChord, kChordLength, 76, 0.45));
  addTone(out, held(kChord, kChordLength, 72, 0.45));
  addTone(out, held(kChord, kChordLength, 48, 0.5));
  addTone(out, bell(kChord, 96, 0.22));
  addTone(out, bell(kChord + 0.12, 100, 0.16));
  addTone(out, bell(kChord + 0.24, 103, 0.12));
  normalise(out, kTunePeakDb);
  return out;
}

}  // namespace assets
