/*
 * Turns float samples into the bytes of a PCM WAV file in two steps. Normalise finds the loudest
 * absolute sample, scales all samples by it and rounds them to 16 bits. EncodeWav then puts a
 * 44-byte header before those values, with Put writing the numbers lowest byte first.
 */
#include "content/sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::sounds {
namespace {

constexpr int kBits = 16;
constexpr int kHeaderBytes = 44;
constexpr int kPcmFormat = 1;

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::vector<std::int16_t> Normalise(const std::vector<float>& samples, double peakDb) {
  float loudest = 0.f;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // The zero test avoids a division by zero on silent or empty input. At a `peakDb` of -3 the gain
  // is about 0.708, so the loudest sample becomes about 23197.
  const double scale = loudest > 0.f ? std::pow(10., peakDb / 20.) / loudest : 0.;
  constexpr double kFull = std::numeric_limits<std::int16_t>::max();
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (float sample : samples) {
    pcm.push_back(static_cast<std::int16_t>(std::clamp(std::lround(sample * scale * kFull), -32767l, 32767l)));
  }
  return pcm;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int channels, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const int blockBytes = channels * kBits / 8;
  std::string wav = "RIFF";
  Put(wav, kHeaderBytes - 8 + dataBytes, 4);
  wav += "WAVEfmt ";
  Put(wav, 16, 4);
  Put(wav, kPcmFormat, 2);
  Put(wav, channels, 2);
  Put(wav, rate, 4);
  Put(wav, rate * blockBytes, 4);
  Put(wav, blockBytes, 2);
  Put(wav, kBits, 2);
  wav += "data";
  Put(wav, dataBytes, 4);
  for (std::int16_t sample : samples) Put(wav, static_cast<std::uint16_t>(sample), 2);
  return wav;
}

}  // namespace content::sounds
