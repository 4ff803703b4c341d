// Turns a layout into textured quads: a shadow, then the outline, then the fill, each glyph drawn from the shared
// glyph atlas at the size it covers on screen. Glyphs of one atlas page and one layer batch into one draw call.
#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// Window pixels per canvas unit, as the game last set it from `Letterbox::Scale`: 0.5 at 540 wide, 1 at 1080; 1
/// until it is set.
float TextPixelScale();
void SetTextPixelScale(float pixelsPerUnit);

/// Where and how a layout is drawn.
struct TextDraw {
  /// From the box's space (its lower-left corner at the origin, canvas units) to the camera's units.
  Affine placement{};
  /// Times the fill, the outline and the shadow alike: a fade is its alpha.
  Color tint{};
  float order = 0.f;
  Rect clip = render::kNoClip;
  /// Window pixels per unit of the box's space: the interface's scale for text drawn at its own size. Glyphs are
  /// rasterised at the layout's size times this, and put on whole pixels when the placement only moves, so that
  /// text stays sharp in every window. A placement that scales stretches the glyphs instead of rasterising anew.
  float pixelScale = TextPixelScale();
};

void AppendQuads(const TextLayout& layout, const TextDraw& draw, render::DrawList& list);

}  // namespace engine::ui
