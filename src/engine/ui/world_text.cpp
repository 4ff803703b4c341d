#include "engine/ui/world_text.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/field_io.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text_quads.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(WorldText);

namespace {

float canvasPerWorld = 192.f;

}  // namespace

void WorldText::SetCanvasUnitsPerWorldUnit(float units) { canvasPerWorld = units; }

void WorldText::Draw(render::DrawList& list) {
  const TextLayout& shown = layout.For(text, style, box);
  if (shown.LineCount() == 0 || pixelsPerUnit <= 0.f) return;
  const Affine toWorld =
      transform().LocalToWorld() * Affine::Of(-box * 0.5f / pixelsPerUnit, 0.f, Vec2(1.f / pixelsPerUnit));
  // Glyphs are rasterised at the size they cover on screen: the box's units shrink to world units, which the camera
  // then spreads over canvas units, which the window shows in pixels.
  AppendQuads(shown,
              {.placement = toWorld,
               .tint = Color{1.f, 1.f, 1.f, alpha},
               .order = render::WorldOrder(layer, transform().Position().z),
               .pixelScale = TextPixelScale() * canvasPerWorld / pixelsPerUnit},
              list);
}

}  // namespace engine::ui
