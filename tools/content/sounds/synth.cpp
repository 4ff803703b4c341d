#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace content::sounds {
namespace {

constexpr double kTau = 2. * std::numbers::pi;
// Shorter edges than these click, whatever the source asks for.
constexpr double kShortestAttack = 0.003;
constexpr double kShortestRelease = 0.01;
/// How steep the decay and the release fall; it keeps them ending at rest with almost no slope.
constexpr double kFallSteepness = 5.;
/// Seconds over which a vibrato grows to its depth.
constexpr double kVibratoEaseIn = 0.15;
/// A moving cutoff is recomputed every this many samples.
constexpr int kCutoffStep = 32;
/// The filters' resonance: the flattest pass band that still falls off steeply.
constexpr double kQuality = std::numbers::sqrt2 / 2.;

/// Falls from 1 at x = 0 to exactly 0 at x = 1, fast at first, as a struck thing fades.
double Fall(double x) {
  const double floor = std::exp(-kFallSteepness);
  return (std::exp(-kFallSteepness * x) - floor) / (1. - floor);
}

class EnvelopeCurve {
 public:
  EnvelopeCurve(const Envelope& envelope, double held)
      : attack(std::max(envelope.attack, kShortestAttack)),
        decay(envelope.decay),
        sustain(envelope.sustain),
        release(std::max(envelope.release, kShortestRelease)),
        held(held),
        releasedFrom(Held(held)) {}

  double Seconds() const { return held + release; }

  double At(double t) const {
    if (t < held) return Held(t);
    return t >= Seconds() ? 0. : releasedFrom * Fall((t - held) / release);
  }

 private:
  double Held(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (t < attack + decay) return sustain + (1. - sustain) * Fall((t - attack) / decay);
    return sustain;
  }

  double attack, decay, sustain, release, held, releasedFrom;
};

/// Smooths the corners of a stepped wave that fall between samples, which would otherwise fold back as a hiss.
double Blep(double phase, double step) {
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.;
  }
  if (phase > 1. - step) {
    const double x = (phase - 1.) / step;
    return x * x + x + x + 1.;
  }
  return 0.;
}

double Wrap(double phase) { return phase - std::floor(phase); }

/// A two-pole filter with a flat pass band.
class Biquad {
 public:
  void Tune(bool highPass, double cutoff) {
    const double w = kTau * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate;
    const double cosine = std::cos(w);
    const double alpha = std::sin(w) / (2. * kQuality);
    const double a0 = 1. + alpha;
    const double edge = highPass ? (1. + cosine) / 2. : (1. - cosine) / 2.;
    b0 = edge / a0;
    b1 = (highPass ? -2. * edge : 2. * edge) / a0;
    b2 = edge / a0;
    a1 = -2. * cosine / a0;
    a2 = (1. - alpha) / a0;
  }

  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

 private:
  double b0 = 1., b1 = 0., b2 = 0., a1 = 0., a2 = 0.;
  double x1 = 0., x2 = 0., y1 = 0., y2 = 0.;
};

class Filter {
 public:
  Filter(const Cutoff& cutoff, bool highPass, double seconds) : cutoff(cutoff), highPass(highPass), seconds(seconds) {}

  double Run(long n, double x) {
    if (!cutoff.On()) return x;
    if (n == 0 || (cutoff.to != cutoff.from && n % kCutoffStep == 0)) {
      const double progress = std::min(1., static_cast<double>(n) / kSampleRate / seconds);
      biquad.Tune(highPass, cutoff.from * std::pow(cutoff.to / cutoff.from, progress));
    }
    return biquad.Run(x);
  }

 private:
  Cutoff cutoff;
  bool highPass;
  double seconds;
  Biquad biquad;
};

class Oscillator {
 public:
  Oscillator(const Voice& voice, const Strike& strike, double seconds)
      : voice(voice), noise(strike.seed), seconds(seconds) {
    const double note = voice.pitch.value_or(strike.frequency);
    base = note * std::exp2(voice.transpose / 12. + voice.detune / 1200.);
  }

  double Next(double t) {
    const double step = base * std::exp2(Semitones(t) / 12.) / kSampleRate;
    const double value = Shape(step);
    phase += step;
    if (phase >= 1.) {
      phase = Wrap(phase);
      heldNoise = noise.Float(-1.f, 1.f);
    }
    return value;
  }

 private:
  double Semitones(double t) const {
    double semitones = 0.;
    if (voice.sweep.by != 0.) {
      const double time = voice.sweep.time > 0. ? voice.sweep.time : seconds;
      semitones += voice.sweep.by * std::min(1., t / time);
    }
    const Vibrato& vibrato = voice.vibrato;
    if (vibrato.depth > 0. && t > vibrato.delay) {
      const double since = t - vibrato.delay;
      semitones += vibrato.depth * std::min(1., since / kVibratoEaseIn) * std::sin(kTau * vibrato.rate * since);
    }
    return semitones;
  }

  double Shape(double step) {
    switch (voice.wave) {
      case Wave::Sine: return std::sin(kTau * phase);
      case Wave::Triangle: return 1. - 4. * std::abs(Wrap(phase + 0.25) - 0.5);
      case Wave::Saw: return 2. * phase - 1. - Blep(phase, step);
      case Wave::Square: return (phase < 0.5 ? 1. : -1.) + Blep(phase, step) - Blep(Wrap(phase + 0.5), step);
      case Wave::Noise: break;
    }
    // Noise without a pitch is white; with one, it holds each value for a cycle, for a grainier colour.
    return voice.pitch ? heldNoise : noise.Float(-1.f, 1.f);
  }

  const Voice& voice;
  engine::Random noise;
  double seconds;
  double base = 0.;
  double phase = 0.;
  double heldNoise = 0.;
};

}  // namespace

double NaturalHold(const Envelope& envelope) { return std::max(envelope.attack, kShortestAttack) + envelope.decay; }

double VoiceSeconds(const Voice& voice, const Strike& strike) {
  return EnvelopeCurve(voice.envelope, voice.length.value_or(strike.held)).Seconds();
}

long SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

std::vector<float> RenderVoice(const Voice& voice, const Strike& strike) {
  const EnvelopeCurve envelope(voice.envelope, voice.length.value_or(strike.held));
  const double seconds = envelope.Seconds();
  Oscillator oscillator(voice, strike, seconds);
  Filter lowpass(voice.lowpass, false, seconds);
  Filter highpass(voice.highpass, true, seconds);
  std::vector<float> samples(static_cast<std::size_t>(SampleCount(seconds)));
  for (long n = 0; n < std::ssize(samples); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double raw = oscillator.Next(t);
    const double filtered = highpass.Run(n, lowpass.Run(n, raw));
    samples[n] = static_cast<float>(filtered * envelope.At(t) * voice.gain);
  }
  return samples;
}

}  // namespace content::sounds
