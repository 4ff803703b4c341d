// Reads back the WAV files that the sounds stage writes, for tests that measure them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace content {

struct DecodedWav {
  /// False unless the header is the 16-bit PCM one, with sizes that match the file.
  bool valid = false;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  /// Interleaved.
  std::vector<std::int16_t> samples;

  long Frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
  int Peak() const;
  /// The largest step between neighbouring samples of a channel within `frames` of either end.
  int LargestStepNearEnds(long frames) const;
  /// The step from the last frame back to the first, as a loop plays it, on the channel where it is largest.
  int SeamStep() const;
};

DecodedWav DecodeWav(std::string_view bytes);

}  // namespace content
