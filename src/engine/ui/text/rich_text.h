// Colour and bold tags inside a text, as the language tables write them: `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, the
// value also in double quotes, `</color>` back to the colour before, and `<b>` ... `</b>`. Tags nest; one left open
// runs to the end. A tag that does not parse (a bad colour, no closing `>`, a close with nothing open) is shown as
// the text it is, so no text is ever refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

/// A stretch of text drawn alike.
struct TextRun {
  std::u32string text;
  /// None: the style's own colour.
  std::optional<Color> color;
  bool bold = false;

  bool operator==(const TextRun&) const = default;
};

/// Neighbouring runs always differ in colour or weight; an empty text has none.
std::vector<TextRun> ParseRichText(std::u32string_view text);
/// "#RRGGBB" or "#RRGGBBAA", hex digits in either case.
std::optional<Color> ParseHexColor(std::u32string_view text);

}  // namespace engine::ui
