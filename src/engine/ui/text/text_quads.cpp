#include "engine/ui/text/text_quads.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

#include "engine/ui/text/glyph_atlas.h"

namespace engine::ui {
namespace {

/// Wider outlines than this many pixels come out as blobs.
constexpr int kWidestOutlinePixels = 48;

float& PixelScale() {
  static float scale = 1.f;
  return scale;
}

/// One of the three layers a text is drawn in.
struct Layer {
  Color color{};
  int outlinePixels = 0;
  Vec2 offset{};
  /// The fill, in each glyph's own colour. The other layers take that colour's alpha, so that a word tagged clear
  /// hides whole, outline and all.
  bool ownColor = false;
};

class QuadWriter {
 public:
  QuadWriter(const TextLayout& layout, const TextDraw& draw, render::DrawList& list)
      : layout(layout), draw(draw), list(list), atlas(GlyphAtlas::Get()) {
    scale = std::isfinite(draw.pixelScale) && draw.pixelScale > 0.f ? draw.pixelScale : 1.f;
    const float wanted = layout.FontSize() * scale;
    quarters = Fonts::RasterQuarters(wanted);
    // Only text larger than the atlas draws is stretched; otherwise a texel stays one pixel.
    const float drawn = quarters / 4.f;
    unit = (std::abs(wanted - drawn) > 0.5f ? wanted / drawn : 1.f) / scale;
    placement = draw.placement;
    if (placement.x == Vec2(1.f, 0.f) && placement.y == Vec2(0.f, 1.f)) placement.origin = Snap(placement.origin);
  }

  void Write() {
    const TextStyle& style = layout.Style();
    const int outline = style.outlineWidth > 0.f ? std::clamp(static_cast<int>(std::lround(style.outlineWidth * scale)),
                                                              1, kWidestOutlinePixels)
                                                 : 0;
    const Vec2 shadow = style.shadowOffset;
    if (shadow != Vec2(0.f) && std::isfinite(shadow.x) && std::isfinite(shadow.y) && style.shadowColor.a > 0.f) {
      Add({style.shadowColor, outline, Snap(shadow)});
    }
    if (outline > 0 && style.outlineColor.a > 0.f) Add({style.outlineColor, outline});
    Add({kWhite, 0, {}, true});
  }

 private:
  Vec2 Snap(Vec2 point) const { return glm::round(point * scale) / scale; }

  /// The layer's quads, grouped by page in the order the pages first appear, so that each page is one item.
  void Add(const Layer& layer) {
    pending.clear();
    pages.clear();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
      const AtlasGlyph found = atlas.Find({glyph.source, glyph.code, quarters, layer.outlinePixels});
      if (!found.page) continue;
      const Color color = layer.ownColor ? glyph.color : layer.color.WithAlpha(layer.color.a * glyph.color.a);
      const Vec2 pen = Snap(glyph.pen) + layer.offset;
      pending.push_back({.texture = found.page,
                         .color = color * draw.tint,
                         .placement = placement,
                         .local = {pen + found.pixels.min * unit, pen + found.pixels.max * unit},
                         .uv = found.uv,
                         .order = draw.order,
                         .clip = draw.clip});
      if (std::find(pages.begin(), pages.end(), found.page) == pages.end()) pages.push_back(found.page);
    }
    for (const render::Texture* page : pages) {
      for (const render::Quad& quad : pending) {
        if (quad.texture == page) list.Add(quad);
      }
    }
  }

  const TextLayout& layout;
  const TextDraw& draw;
  render::DrawList& list;
  GlyphAtlas& atlas;
  float scale = 1.f;
  int quarters = 0;
  /// Canvas units a texel.
  float unit = 1.f;
  Affine placement;
  std::vector<render::Quad> pending;
  std::vector<const render::Texture*> pages;
};

}  // namespace

float TextPixelScale() { return PixelScale(); }

void SetTextPixelScale(float pixelsPerUnit) {
  if (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.f) PixelScale() = pixelsPerUnit;
}

void AppendQuads(const TextLayout& layout, const TextDraw& draw, render::DrawList& list) {
  if (layout.Glyphs().empty() || draw.tint.a <= 0.f) return;
  QuadWriter(layout, draw, list).Write();
}

}  // namespace engine::ui
