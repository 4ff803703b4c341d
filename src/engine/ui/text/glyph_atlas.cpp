#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr int kPageSize = 1024;
/// Eight pages of 1024 hold thousands of glyphs: every language at every size the screens use.
constexpr int kMaxPages = 8;
/// A glyph goes on a shelf at most this much taller than itself, so that small glyphs do not waste tall shelves.
constexpr float kShelfSlack = 1.25f;

std::uint64_t KeyOf(const GlyphKey& key) {
  // 21 bits of code point, 12 of size, 8 of outline, then the source.
  const auto outline = static_cast<std::uint64_t>(std::clamp(key.outlinePixels, 0, 255));
  const auto quarters = static_cast<std::uint64_t>(std::clamp(key.quarters, 0, 4095));
  return (key.code & 0x1FFFFFu) | quarters << 21 | outline << 33 | static_cast<std::uint64_t>(key.source) << 41;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  // Never freed: its pages are textures, whose destructors must not run after the last window.
  static auto* atlas = new GlyphAtlas(Fonts::Get(), kPageSize, kMaxPages);
  return *atlas;
}

GlyphAtlas::GlyphAtlas(Fonts& fonts, int pageSize, int maxPages)
    : fonts(fonts), pageSize(pageSize), maxPages(std::max(maxPages, 1)) {}

AtlasGlyph GlyphAtlas::Find(const GlyphKey& key) {
  const std::uint64_t packed = KeyOf(key);
  if (const auto known = glyphs.find(packed); known != glyphs.end()) return known->second;
  const std::optional<GlyphBitmap> bitmap =
      fonts.Rasterise(key.source, key.code, key.quarters / 4.f, std::clamp(key.outlinePixels, 0, 255));
  const AtlasGlyph glyph = bitmap ? Place(*bitmap) : AtlasGlyph{};
  glyphs.emplace(packed, glyph);
  return glyph;
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
  const glm::ivec2 size = bitmap.image.size;
  if (size.x > pageSize || size.y > pageSize) return {};
  std::optional<glm::ivec2> at;
  int index = 0;
  for (; index < inUse && !at; ++index) at = Reserve(pages[index], size);
  if (at) {
    --index;
  } else {
    if (inUse == maxPages) Restart();
    if (inUse == PageCount()) {
      pages.push_back(
          {std::make_unique<render::Texture>(render::Image::Filled({pageSize, pageSize}, {255, 255, 255, 0}))});
    }
    index = inUse++;
    at = Reserve(pages[index], size);
  }
  Page& page = pages[index];
  // A new glyph covers its whole place, clear border and all, so nothing of an earlier one shows through.
  page.texture->Write(*at, bitmap.image);
  const float scale = 1.f / static_cast<float>(pageSize);
  const Vec2 low{Vec2(at->x, pageSize - at->y - size.y) * scale};
  const Vec2 corner{static_cast<float>(bitmap.offset.x), static_cast<float>(-bitmap.offset.y - size.y)};
  return {page.texture.get(), {low, low + Vec2(size) * scale}, {corner, corner + Vec2(size)}};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(Page& page, glm::ivec2 size) const {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    const bool fits =
        shelf.height >= size.y && shelf.height <= size.y * kShelfSlack + 1.f && shelf.used + size.x <= pageSize;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    if (page.free + size.y > pageSize) return std::nullopt;
    best = &page.shelves.emplace_back(Shelf{page.free, size.y, 0});
    page.free += size.y;
  }
  const glm::ivec2 at{best->used, best->top};
  best->used += size.x;
  return at;
}

void GlyphAtlas::Restart() {
  for (Page& page : pages) {
    page.shelves.clear();
    page.free = 0;
  }
  glyphs.clear();
  inUse = 0;
  ++restarts;
}

}  // namespace engine::ui
