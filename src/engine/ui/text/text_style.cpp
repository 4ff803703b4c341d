/*
 * Reads enumeration values from their names: each ReadEnum passes its own list to ReadNamed, which
 * turns the position of the match into the value. Each list must therefore keep the order of its
 * enumeration.
 */
#include "engine/ui/text/text_style.h"

#include <array>

namespace engine::ui {
namespace {

/// The names of an enumeration's values, in their order from zero.
template <class Enum, std::size_t N>
bool ReadNamed(std::string_view name, Enum& value, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    // The match is exact, case included: "Bold" finds nothing, and `value` then stays as it was.
    if (names[i] != name) continue;
    value = static_cast<Enum>(i);
    return true;
  }
  return false;
}

}  // namespace

bool ReadEnum(std::string_view name, FontWeight& weight) {
  return ReadNamed(name, weight, std::array<std::string_view, 3>{"regular", "bold", "black"});
}

bool ReadEnum(std::string_view name, HorizontalAlign& align) {
  return ReadNamed(name, align, std::array<std::string_view, 3>{"left", "center", "right"});
}

bool ReadEnum(std::string_view name, VerticalAlign& align) {
  return ReadNamed(name, align, std::array<std::string_view, 3>{"top", "middle", "bottom"});
}

bool ReadEnum(std::string_view name, TextOverflow& overflow) {
  return ReadNamed(name, overflow, std::array<std::string_view, 3>{"overflow", "truncate", "shrink"});
}

}  // namespace engine::ui
