// Which component types one entity has, or a query asks for: one bit per type.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine::ecs {

/// Numbers component types in the order the process first uses them; the same in every world.
using ComponentId = std::uint16_t;

inline constexpr int kMaxComponentTypes = 256;

class ComponentMask {
 public:
  void Set(ComponentId id) { words[id >> 6] |= Bit(id); }
  void Reset(ComponentId id) { words[id >> 6] &= ~Bit(id); }
  bool Test(ComponentId id) const { return (words[id >> 6] & Bit(id)) != 0; }

  /// Has every bit of `all` and no bit of `none`. Branch-free: it runs once per entity of a query.
  bool Matches(const ComponentMask& all, const ComponentMask& none) const {
    std::uint64_t wrong = 0;
    for (int w = 0; w < kWords; ++w) wrong |= ((words[w] & all.words[w]) ^ all.words[w]) | (words[w] & none.words[w]);
    return wrong == 0;
  }

  /// The one word in which both masks have all their bits, or -1.
  static int CommonWord(const ComponentMask& a, const ComponentMask& b) {
    int found = -1;
    for (int w = 0; w < kWords; ++w) {
      if ((a.words[w] | b.words[w]) == 0) continue;
      if (found >= 0) return -1;
      found = w;
    }
    return found;
  }
  std::uint64_t Word(int w) const { return words[w]; }

  /// Calls `visit(ComponentId)` for each set bit, lowest first.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (int w = 0; w < kWords; ++w) {
      for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
        visit(static_cast<ComponentId>(w * 64 + std::countr_zero(bits)));
      }
    }
  }

  bool operator==(const ComponentMask&) const = default;

 private:
  static constexpr int kWords = kMaxComponentTypes / 64;
  static constexpr std::uint64_t Bit(ComponentId id) { return std::uint64_t{1} << (id & 63); }

  std::array<std::uint64_t, kWords> words{};
};

}  // namespace engine::ecs
