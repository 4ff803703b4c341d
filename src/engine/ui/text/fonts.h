// The game's faces, opened once: Lato in three weights and the CJK fallback. It answers the layout's questions (which
// face draws a character, advances, kerning, line heights) from a copy of each face at a large reference size with no
// hinting, so that metrics scale linearly and a layout comes out the same in every window; and it rasterises glyphs
// at the size they appear on screen. A missing font is reported once; its characters then come from the fallback or
// draw as a box, and nothing here throws for any character. Main thread only.
#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/text/font_files.h"
#include "engine/ui/text/text_style.h"

namespace engine::ui {

/// Which face draws a glyph. The box stands for a character that no face has.
enum class GlyphSource : std::uint8_t { Regular, Bold, Black, Fallback, FallbackBold, Box, Count };

/// In ems; `descent` counts down from the baseline.
struct LineMetrics {
  float ascent = 0.8f;
  float descent = 0.2f;
  /// From one baseline to the next.
  float lineSkip = 1.2f;
};

/// A rasterised glyph: white, its coverage in alpha, cropped to its ink with one clear pixel all round.
struct GlyphBitmap {
  render::Image image;
  /// From the pen on the baseline to the image's top-left corner, in pixels, y down.
  glm::ivec2 offset{};
};

/// Rasterised sizes are kept in quarter pixels, and no larger than this; bigger text is stretched.
inline constexpr float kLargestRasterPixels = 256.f;

class Fonts {
 public:
  /// The game's fonts, opened at first use from `FontFiles::Find`.
  static Fonts& Get();

  /// Reports `files.problem` (and any file that does not open) as one engine error.
  explicit Fonts(const FontFiles& files);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// Empty, or the one line reported when the fonts were opened.
  const std::string& Problem() const { return problem; }

  /// A heavier weight for `<b>`.
  static FontWeight Bolder(FontWeight weight);
  GlyphSource SourceFor(FontWeight weight, char32_t code);
  /// In ems.
  float Advance(GlyphSource source, char32_t code);
  /// Added to the advance of `left` when `right` follows it in the same face; in ems.
  float Kerning(GlyphSource source, char32_t left, char32_t right);
  const LineMetrics& Line(FontWeight weight) const;

  /// Nothing for a glyph with no ink, such as a space. `pixelSize` is the em in screen pixels. With an outline the
  /// bitmap is the glyph's edge widened by that many pixels to each side: drawn under the glyph, it is its outline.
  std::optional<GlyphBitmap> Rasterise(GlyphSource source, char32_t code, float pixelSize, int outlinePixels);
  /// The em in quarter pixels that `Rasterise` draws at for a wanted one.
  static int RasterQuarters(float pixelSize);

 private:
  struct Face;
  Face* FaceOf(GlyphSource source) const;

  std::unique_ptr<Face> faces[static_cast<int>(GlyphSource::Count)];
  LineMetrics lines[3];
  std::string problem;
};

}  // namespace engine::ui
