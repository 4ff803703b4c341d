/*
 * Builds a Voice from its map in the source. ReadVoice checks the keys, then hands each nested map
 * to a small reader that checks its own keys and ranges. Parts the source leaves out keep a
 * default, mostly the one the voice's own types declare. Everything is refused here, before any
 * rendering, so the synth can divide and take powers of these values without testing them again.
 */
#include "content/sounds/voice.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "content/sounds/source_reading.h"

namespace content::sounds {
namespace {

using engine::Node;

// The names are matched exactly. A new wave also needs a larger array size here and its name in
// the refusal of ReadWave.
constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{{"sine", Wave::Sine},
                                                                   {"square", Wave::Square},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"saw", Wave::Saw},
                                                                   {"noise", Wave::Noise}}};
/// The longest time any one stage of a voice may take, in seconds.
constexpr double kLongest = 90.;
// In Hz. The filter itself stops at 0.45 of the sample rate, 19845 Hz, so cutoffs above that sound
// alike.
constexpr double kHighestCutoff = 20000.;

Wave ReadWave(const Node& node) {
  for (const auto& [name, wave] : kWaves) {
    if (node.AsText() == name) return wave;
  }
  node.Refuse(fmt::format("\"{}\" is no wave; they are sine, square, triangle, saw and noise", node.text));
}

// An attack or release of 0 is allowed, since the envelope curve raises them to its shortest
// edges; a decay of 0 just skips that stage.
Envelope ReadEnvelope(const Node& node) {
  CheckKeys(node, {"attack", "decay", "sustain", "release"}, "an envelope");
  const Envelope defaults;
  return {.attack = Number(node, "attack", defaults.attack, 0., kLongest),
          .decay = Number(node, "decay", defaults.decay, 0., kLongest),
          .sustain = Number(node, "sustain", defaults.sustain, 0., 1.),
          .release = Number(node, "release", defaults.release, 0., kLongest)};
}

// The distance is in semitones and required. A time of 0, the default, spreads the sweep over the
// whole voice: 12 in a voice of 2 s has risen 6 semitones after 1 s.
Sweep ReadSweep(const Node& node) {
  CheckKeys(node, {"by", "time"}, "a sweep");
  return {.by = Number(node["by"], -48., 48.), .time = Number(node, "time", 0., 0., kLongest)};
}

Vibrato ReadVibrato(const Node& node) {
  CheckKeys(node, {"rate", "depth", "delay"}, "a vibrato");
  const Vibrato defaults;
  return {.rate = Number(node, "rate", defaults.rate, 0., 30.),
          .depth = Number(node["depth"], 0., 12.),
          .delay = Number(node, "delay", defaults.delay, 0., kLongest)};
}

/// One cutoff, or {from, to} for a moving one.
Cutoff ReadCutoff(const Node& node) {
  if (node.IsScalar()) {
    const double cutoff = Number(node, 20., kHighestCutoff);
    // Equal ends tell the filter that the cutoff stands still, so it is tuned once, at the first
    // sample.
    return {cutoff, cutoff};
  }
  CheckKeys(node, {"from", "to"}, "a moving cutoff");
  // The lower bound also keeps both ends above 0, which the filter needs because it moves by
  // ratio: from 200 to 3200 it passes 800 halfway.
  return {Number(node["from"], 20., kHighestCutoff), Number(node["to"], 20., kHighestCutoff)};
}

}  // namespace

Voice ReadVoice(const Node& node, bool needsPitch) {
  CheckKeys(node,
            {"wave", "pitch", "transpose", "detune", "sweep", "vibrato", "envelope", "lowpass", "highpass", "gain",
             "start", "length"},
            "a voice");
  Voice voice{.line = node.line};
  if (const Node* wave = node.Find("wave")) voice.wave = ReadWave(*wave);
  if (const Node* pitch = node.Find("pitch")) voice.pitch = Pitch(*pitch);
  // Has to come after both wave and pitch are read. Noise may go without a pitch and is then
  // white; an instrument's voices may too, as the note played supplies it.
  if (needsPitch && !voice.pitch && voice.wave != Wave::Noise) node.Refuse("a tone voice needs a pitch, as C5");
  voice.transpose = Number(node, "transpose", 0., -48., 48.);
  voice.detune = Number(node, "detune", 0., -100., 100.);
  if (const Node* sweep = node.Find("sweep")) voice.sweep = ReadSweep(*sweep);
  if (const Node* vibrato = node.Find("vibrato")) voice.vibrato = ReadVibrato(*vibrato);
  if (const Node* envelope = node.Find("envelope")) voice.envelope = ReadEnvelope(*envelope);
  if (const Node* lowpass = node.Find("lowpass")) voice.lowpass = ReadCutoff(*lowpass);
  if (const Node* highpass = node.Find("highpass")) voice.highpass = ReadCutoff(*highpass);
  voice.gain = Number(node, "gain", 1., 0., 4.);
  voice.start = Number(node, "start", 0., 0., kLongest);
  // Left empty when absent, so that the synth falls back on how long the strike is held.
  if (const Node* length = node.Find("length")) voice.length = Number(*length, 0., kLongest);
  return voice;
}

}  // namespace content::sounds
