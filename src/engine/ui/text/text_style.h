// How a text looks and fits its box: face, size, spacing, alignment, wrapping, what happens when it does not fit, and
// the paint (fill, outline, shadow). Sizes are canvas units, the interface's 1080-wide frame, whatever the window.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine::ui {

/// Lato's weights. Characters Lato lacks come from the CJK fallback face, emboldened for the two heavy weights.
enum class FontWeight : std::uint8_t { Regular, Bold, Black };

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

enum class TextOverflow : std::uint8_t {
  /// Drawn in full, past the box if need be.
  Overflow,
  /// Lines below the box are dropped; unwrapped, so are the characters past its right edge.
  Truncate,
  /// The largest whole size from `size` down to `minSize` at which the text fits, words kept whole.
  Shrink,
};

// Content names the choices: `weight: black`, `horizontal: left`, `vertical: top`, `overflow: shrink`.
bool ReadEnum(std::string_view name, FontWeight& weight);
bool ReadEnum(std::string_view name, HorizontalAlign& align);
bool ReadEnum(std::string_view name, VerticalAlign& align);
bool ReadEnum(std::string_view name, TextOverflow& overflow);

/// The dark outline of the game's type.
inline constexpr Color kTextOutline = Color::FromHex(0x1d1a33);

struct TextStyle {
  FontWeight weight = FontWeight::Bold;
  /// The em, in canvas units.
  float size = 40.f;
  /// Times the face's own distance from one baseline to the next.
  float lineSpacing = 1.f;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  /// At spaces, and between CJK characters; a word wider than the box breaks where it must.
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  /// The floor of `Shrink`.
  float minSize = 12.f;
  /// Reads colour and bold tags; off, they are shown as written.
  bool richText = true;
  Color color = kWhite;
  /// In canvas units; 0 draws none. It lies outside the glyphs and takes no room in the layout.
  float outlineWidth = 3.f;
  Color outlineColor = kTextOutline;
  /// In canvas units, y up; zero draws none. The shadow is the outlined shape, when there is an outline.
  Vec2 shadowOffset{};
  Color shadowColor = kTextOutline;

  FIELDS(weight, size, lineSpacing, horizontal, vertical, wrap, overflow, minSize, richText, color, outlineWidth,
         outlineColor, shadowOffset, shadowColor)
};

}  // namespace engine::ui
