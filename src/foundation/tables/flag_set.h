// A set of an enumeration's flags, kept in the enumeration's own integer: a flag is a bit of it.
#pragma once

#include <type_traits>

namespace game {

template <class Flag>
requires std::is_enum_v<Flag>
struct FlagSet {
  using Bits = std::underlying_type_t<Flag>;

  Bits bits = 0;

  constexpr bool Has(Flag flag) const { return (bits & static_cast<Bits>(flag)) != 0; }
  constexpr void Set(Flag flag, bool on = true) {
    bits = on ? static_cast<Bits>(bits | static_cast<Bits>(flag)) : static_cast<Bits>(bits & ~static_cast<Bits>(flag));
  }

  bool operator==(const FlagSet&) const = default;
};

template <class T>
inline constexpr bool kIsFlagSet = false;
template <class Flag>
inline constexpr bool kIsFlagSet<FlagSet<Flag>> = true;

}  // namespace game
