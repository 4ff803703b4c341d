// Seeded random numbers that are the same on every platform.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/error.h"

namespace engine {

/// One stream of random numbers. Ranges take their bounds in either order.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Next();
  /// From `from` up to but without `until`; `from` when they are equal.
  int Int(int from, int until);
  /// Both bounds included.
  float Float(float from = 0.f, float to = 1.f);

  template <class Container>
  decltype(auto) Pick(Container& items) {
    return At(items, Int(0, Count(items)));
  }

  template <class Container>
  void Shuffle(Container& items) {
    for (int i = Count(items) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
  }

 private:
  std::uint64_t state;
};

/// The game's one stream: the same seed and input give the same run. Main thread only.
namespace rng {

Random& Stream();
void Seed(std::uint64_t seed);
inline int Int(int from, int until) { return Stream().Int(from, until); }
inline float Float(float from = 0.f, float to = 1.f) { return Stream().Float(from, to); }

/// Bytes from the system's secure source, as hexadecimal text. For identifiers and secrets; never seeded.
std::string SecureHex(int bytes);

}  // namespace rng
}  // namespace engine
