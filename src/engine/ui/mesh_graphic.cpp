/*
 * Rebuilds the shape only when it is dirty but submits it on each draw with the current colour,
 * material and transform, so changing those needs no `SetDirty`.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine::ui {

void MeshGraphic::Draw(render::DrawList& list) {
  if (dirty) {
    shape.quads.clear();
    FillShape(shape);
    dirty = false;
  }
  render::Quad style{.material = ShownMaterial(), .color = color, .placement = transform().LocalToWorld()};
  for (const auto& corners : shape.quads) {
    const Vec2 points[4] = {corners[0], corners[1], corners[2], corners[3]};
    list.AddCorners(style, points);
  }
}

}  // namespace engine::ui
