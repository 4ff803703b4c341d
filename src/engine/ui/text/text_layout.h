// A text set in a box: its lines and where each glyph goes, from the text, a style and the box's size. It is made at
// once, so its line count and preferred size are known the moment the text is set. All lengths are canvas units in
// the box's own space, whose origin is the box's lower-left corner, y up. The layout does not depend on the window:
// glyphs are rasterised at the screen's size only when drawn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/text_style.h"

namespace engine::ui {

/// Longer texts are cut there: a language table's longest text is a few hundred characters.
inline constexpr std::size_t kMaxTextLength = 10000;
/// The largest em a style may ask for, in canvas units.
inline constexpr float kMaxTextSize = 400.f;

struct PlacedGlyph {
  char32_t code = 0;
  GlyphSource source = GlyphSource::Box;
  /// The pen on the baseline.
  Vec2 pen{};
  /// The tag's colour, or the style's.
  Color color{};
};

struct TextLine {
  /// Into `TextLayout::Glyphs`; spaces are not among them.
  int firstGlyph = 0;
  int glyphCount = 0;
  /// Where the line starts after alignment, and its width without the spaces at its end.
  float left = 0.f;
  float width = 0.f;
  float baseline = 0.f;
};

class TextLayout {
 public:
  /// Empty: no lines, nothing to draw.
  TextLayout() = default;
  /// Never throws: broken UTF-8 and broken tags become text, missing characters boxes.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize);

  const TextStyle& Style() const { return style; }
  Vec2 BoxSize() const { return boxSize; }
  /// The em it was set at: the style's, or smaller when shrunk to fit.
  float FontSize() const { return fontSize; }

  int LineCount() const { return Count(lines); }
  /// The widest line of the text unwrapped, and the height of its lines wrapped to the box, at the style's size:
  /// the size a box would need to show it whole.
  Vec2 PreferredSize() const { return preferredSize; }
  /// What the lines cover, from the first line's ascent to the last line's descent; empty with no lines.
  Rect Bounds() const { return bounds; }

  const std::vector<TextLine>& Lines() const { return lines; }
  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }

 private:
  TextStyle style;
  Vec2 boxSize{};
  float fontSize = 0.f;
  Vec2 preferredSize{};
  Rect bounds{};
  std::vector<TextLine> lines;
  std::vector<PlacedGlyph> glyphs;
};

}  // namespace engine::ui
