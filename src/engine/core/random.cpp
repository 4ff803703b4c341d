/*
 * Steps a 64-bit state and mixes it into each number, then narrows that to a range. The functions
 * in `rng` share one stream, apart from `SecureHex`, which asks the system instead.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Int(int from, int until) {
  // 64 bits wide, since the distance between two ints can overflow an int. With `Int(5, 2)` the
  // span is -3, the step 0 to 2, and the result 5, 4 or 3.
  const std::int64_t span = std::int64_t{until} - from;
  if (span == 0) return from;
  const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(span < 0 ? -span : span));
  return static_cast<int>(span < 0 ? from - step : from + step);
}

float Random::Float(float from, float to) {
  // A float holds every whole number up to this one exactly, so 0 and 1 can both come up.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return from + (to - from) * (static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps));
}

namespace rng {

Random& Stream() {
  static Random stream;
  return stream;
}

void Seed(std::uint64_t seed) { Stream() = Random(seed); }

std::string SecureHex(int bytes) {
  std::random_device source("/dev/urandom");
  std::string text;
  for (int i = 0; i < bytes; ++i) text += fmt::format("{:02x}", source() & 0xff);
  return text;
}

}  // namespace rng
}  // namespace engine
