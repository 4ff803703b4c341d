/*
 * Lets each active painter draw text above the interface through one shared `Overlay`, which
 * carries the draw list and the order. `Label` lays its text out afresh on each call and keeps
 * nothing afterwards.
 */
#include "engine/ui/overlay.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_quads.h"

namespace engine::ui {

void Overlay::Label(Rect box, std::string_view text, Color color, float size) {
  const TextStyle style{.size = size,
                        .horizontal = HorizontalAlign::Left,
                        .vertical = VerticalAlign::Top,
                        .wrap = false,
                        .color = color,
                        .outlineWidth = 0.f};
  const TextLayout layout(text, style, box.Size());
  if (layout.LineCount() == 0) return;
  // The frame's origin is its centre, y up; the box is given from the top-left, y down.
  const Vec2 frame = Canvas::FrameSize();
  // In a frame 1000 high, a box from y 10 to y 50 has its lower edge at 500 - 50 = 450.
  const Vec2 lowerLeft{box.min.x - frame.x * 0.5f, frame.y * 0.5f - box.max.y};
  // The text's colour is already in the style, so the tint stays white.
  AppendQuads(layout, {.placement = Affine::Of(lowerLeft, 0.f, Vec2(1.f)), .tint = kWhite, .order = order}, list);
}

void DrawOverlay(render::DrawList& list, float order) {
  Overlay overlay(list, order);
  for (const Ref<OverlayPainter>& painter : scenes::FindAllBehaviours<OverlayPainter>()) {
    if (painter->IsActive()) Guard([&] { painter->OnOverlay(overlay); });
  }
}

}  // namespace engine::ui
