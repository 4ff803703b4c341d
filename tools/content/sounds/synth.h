// Turns one voice into samples: the oscillator, its pitch movement, the envelope and the filters.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sounds/voice.h"

namespace content::sounds {

/// Samples a second, of every sound the compiler writes.
constexpr int kSampleRate = 44100;

/// What sets one voice going: a note of an instrument, or an effect starting.
struct Strike {
  /// Hz, for voices without a pitch of their own.
  double frequency = 0.;
  /// Seconds the key is held, for voices without a length of their own.
  double held = 0.;
  /// Of the noise, so that every run writes the same samples.
  std::uint64_t seed = 0;
};

/// How long a key stays down when nothing says: through the attack and the decay, as a plucked note.
double NaturalHold(const Envelope& envelope);
/// Seconds from the voice's start (its offset aside) to the end of its release.
double VoiceSeconds(const Voice& voice, const Strike& strike);

/// The voice's samples, without its start offset; the first and the last are at rest, so nothing clicks.
std::vector<float> RenderVoice(const Voice& voice, const Strike& strike);

/// Seconds as a count of samples.
long SampleCount(double seconds);

}  // namespace content::sounds
