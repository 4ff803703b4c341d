// One voice of a sound: an oscillator with its pitch movement, envelope, filters and level. Effects layer voices;
// a music instrument is a few voices that every note of it plays.
#pragma once

#include <optional>

#include "engine/core/node.h"

namespace content::sounds {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// Seconds, and the sustain level 0..1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.;
  double sustain = 1.;
  double release = 0.05;
};

/// A glide of `by` semitones over `time` seconds from the voice's start; 0 s spreads it over the whole voice.
struct Sweep {
  double by = 0.;
  double time = 0.;
};

/// A wobble of `depth` semitones, `rate` times a second, that eases in after `delay` seconds.
struct Vibrato {
  double rate = 5.;
  double depth = 0.;
  double delay = 0.;
};

/// A filter's cutoff in Hz, which moves from `from` to `to` across the voice; 0 is no filter.
struct Cutoff {
  double from = 0.;
  double to = 0.;

  bool On() const { return from > 0.; }
};

struct Voice {
  Wave wave = Wave::Sine;
  /// Hz. An instrument voice with a pitch of its own ignores the note's (a drum); an effect voice needs one.
  std::optional<double> pitch;
  /// Semitones above the note, and cents of fine tuning.
  double transpose = 0.;
  double detune = 0.;
  Sweep sweep;
  Vibrato vibrato;
  Envelope envelope;
  Cutoff lowpass;
  Cutoff highpass;
  double gain = 1.;
  /// Seconds after the sound's or the note's start.
  double start = 0.;
  /// Seconds the key is held before the release; an effect voice holds for its attack and decay by default, an
  /// instrument voice for the note's length.
  std::optional<double> length;
  int line = 0;
};

/// Refuses unknown keys and values out of range. A pitch is required when `needsPitch` (an effect's tone voice).
Voice ReadVoice(const engine::Node& node, bool needsPitch);

}  // namespace content::sounds
