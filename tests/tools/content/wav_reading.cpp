/*
 * Decodes a WAV file held in memory and measures its samples: the peak, the steps near both ends
 * and the step across the loop seam. DecodeWav checks the fixed 44-byte header through Get and
 * then fills a DecodedWav, whose methods work on the interleaved samples. A header that fails the
 * first check gives a result that is empty and not valid.
 */
#include "tools/content/wav_reading.h"

#include <algorithm>
#include <cstdlib>

namespace content {
namespace {

constexpr std::size_t kHeaderBytes = 44;

std::uint32_t Get(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Little-endian, so the last byte goes in first: the bytes 34 12 give 0x12, then 0x1234.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

int DecodedWav::Peak() const {
  int peak = 0;
  // std::abs works on int here, so -32768 gives 32768, which an int16_t could not hold.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

int DecodedWav::LargestStepNearEnds(long frames) const {
  int largest = 0;
  const long total = Frames();
  for (long frame = 0; frame + 1 < total; ++frame) {
    // Skips the middle: with 10 frames and `frames` 2, the steps from frames 0, 1, 7 and 8 count.
    if (frame >= frames && frame + 1 < total - frames) continue;
    for (int c = 0; c < channels; ++c) {
      largest = std::max(largest, std::abs(samples[(frame + 1) * channels + c] - samples[frame * channels + c]));
    }
  }
  return largest;
}

int DecodedWav::SeamStep() const {
  int step = 0;
  const long last = (Frames() - 1) * channels;
  for (int c = 0; c < channels; ++c) step = std::max(step, std::abs(samples[c] - samples[last + c]));
  return step;
}

DecodedWav DecodeWav(std::string_view bytes) {
  DecodedWav wav;
  if (bytes.size() < kHeaderBytes || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " ||
      bytes.substr(36, 4) != "data" || Get(bytes, 16, 4) != 16 || Get(bytes, 20, 2) != 1 ||
      Get(bytes, 4, 4) != bytes.size() - 8 || Get(bytes, 40, 4) != bytes.size() - kHeaderBytes) {
    return wav;
  }
  wav.channels = static_cast<int>(Get(bytes, 22, 2));
  wav.rate = static_cast<int>(Get(bytes, 24, 4));
  wav.bits = static_cast<int>(Get(bytes, 34, 2));
  const auto blockBytes = static_cast<std::uint32_t>(wav.channels * wav.bits / 8);
  wav.valid = wav.channels > 0 && Get(bytes, 28, 4) == wav.rate * blockBytes && Get(bytes, 32, 2) == blockBytes;
  for (std::size_t at = kHeaderBytes; at + 1 < bytes.size(); at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(Get(bytes, at, 2)));
  }
  return wav;
}

}  // namespace content
