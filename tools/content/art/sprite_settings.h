// What a sprite's SVG says of the sprite besides its picture, read from its root element:
//   width, height   its size in px, which the sprite's pixels are unless it is scaled
//   data-scale      pixels per px, 1 by default
//   data-pivot      "x y", 0..1 from the bottom left; "0.5 0.5" by default
//   data-border     the nine-slice border "left bottom right top", in px
//   data-cells      the sheet's "columns rows"; every cell is the same size
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/art/xml_scan.h"

namespace content {

struct SpriteSettings {
  /// Of the picture, in pixels.
  int width = 0;
  int height = 0;
  std::array<float, 2> pivot{0.5f, 0.5f};
  /// Left, bottom, right and top, in pixels.
  std::optional<std::array<int, 4>> border;
  /// Columns and rows.
  std::optional<std::array<int, 2>> cells;
};

/// Throws a content error, "file:line: reason", for a malformed or impossible value. `text` is the SVG's own.
SpriteSettings ReadSpriteSettings(const XmlTag& root, std::string_view text, std::string_view file);

}  // namespace content
