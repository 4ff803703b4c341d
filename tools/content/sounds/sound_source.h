// A parsed sound source rendered to samples: an effect of layered voices, or a music loop of patterns. The two
// parameter languages are described in content/sounds/README.md.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"

namespace content::sounds {

// The longest sounds, in seconds: longer effects are mistakes, and longer music only grows the download.
constexpr double kLongestEffect = 10.;
constexpr double kLongestMusic = 90.;

struct Rendering {
  int channels = 1;
  /// Interleaved, at `kSampleRate`, before normalising.
  std::vector<float> samples;
  /// Where the loudest sample is to sit, in dB below full scale.
  double peakDb = -3.;
};

/// Music has a tempo, instruments, patterns or a loop; anything else is an effect.
bool IsMusic(const engine::Node& document);

/// Mono. Throws a content error, "file:line: reason", for a fault of the source. `seed` sets the noise.
Rendering RenderEffect(const engine::Node& document, std::uint64_t seed);
/// Stereo; its end runs seamlessly into its start.
Rendering RenderMusic(const engine::Node& document, std::uint64_t seed);

/// The peak a source asks for, -3 dBFS by default.
double ReadPeak(const engine::Node& document);

}  // namespace content::sounds
