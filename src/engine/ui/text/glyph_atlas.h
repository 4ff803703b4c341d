// The glyphs that text has drawn so far, rasterised once each and packed into pages: textures that grow as new
// characters and sizes appear, so that all the text on one page draws in one call. When every page is full the atlas
// starts again; the page textures themselves stay, since a draw list may still point at them this frame.
#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

struct GlyphKey {
  GlyphSource source = GlyphSource::Box;
  char32_t code = 0;
  /// The em in screen pixels, in quarters: `Fonts::RasterQuarters`.
  int quarters = 0;
  int outlinePixels = 0;
};

/// Where a glyph lies in its page, and where it goes from the pen.
struct AtlasGlyph {
  /// Null for a glyph with nothing to draw.
  const render::Texture* page = nullptr;
  Rect uv{};
  /// In pixels, y up: the lower-left corner from the pen on the baseline, and the size.
  Rect pixels{};
};

class GlyphAtlas {
 public:
  /// The atlas all text shares, over `Fonts::Get`.
  static GlyphAtlas& Get();

  GlyphAtlas(Fonts& fonts, int pageSize, int maxPages);

  /// Rasterises the glyph first if it is new. A copy, since starting again forgets every glyph.
  AtlasGlyph Find(const GlyphKey& key);
  int PageCount() const { return Count(pages); }
  /// How many times every page was full and the atlas started again.
  int Restarts() const { return restarts; }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    std::unique_ptr<render::Texture> texture;
    std::vector<Shelf> shelves;
    /// Below the last shelf.
    int free = 0;
  };

  AtlasGlyph Place(const GlyphBitmap& bitmap);
  /// The top-left of a free place of that size in `page`, if it has one.
  std::optional<glm::ivec2> Reserve(Page& page, glm::ivec2 size) const;
  void Restart();

  Fonts& fonts;
  int pageSize;
  int maxPages;
  std::vector<Page> pages;
  /// Pages in use since the last restart.
  int inUse = 0;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
  int restarts = 0;
};

}  // namespace engine::ui
