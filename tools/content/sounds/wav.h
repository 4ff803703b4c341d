// The compiled form of a sound: 16-bit signed PCM in a WAV file, which the mixer loads from memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content::sounds {

/// Scales samples so that the loudest sits at `peakDb` below full scale (-3 for -3 dBFS), and rounds them to
/// 16 bits. All-silent samples stay silent.
std::vector<std::int16_t> Normalise(const std::vector<float>& samples, double peakDb);

/// A WAV file of interleaved samples at `rate`.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int channels, int rate);

}  // namespace content::sounds
