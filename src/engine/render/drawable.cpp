/*
 * Turns a sprite component into one quad of the draw list, placed by its object's transform and
 * ordered by layer and depth.
 */
#include "engine/render/drawable.h"

#include "engine/core/node.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine::render {

REGISTER_BEHAVIOUR(SceneCamera);
REGISTER_BEHAVIOUR(SpriteRenderer);

namespace {

// Depth spreads within a layer; no world is deeper than this.
constexpr float kLayerSpan = 10000.f;

}  // namespace

void SpriteRenderer::Draw(DrawList& list) {
  const Sprite* picture = FindSprite(sprite);
  if (!picture) return;
  Quad quad = Quad::Of(*picture);
  // Scales pixels to world units and flips around the pivot, before the object's own transform: at
  // 100 pixels per unit, 200 pixels span 2 units.
  const Affine toUnits = Affine::Of({}, 0.f, Vec2(flipX ? -1.f : 1.f, flipY ? -1.f : 1.f) / pixelsPerUnit);
  quad.placement = transform().LocalToWorld() * toUnits;
  quad.color = color;
  quad.order = WorldOrder(layer, transform().Position().z);
  list.Add(quad);
}

void SpriteRenderer::CheckContent(const Node& fields) const {
  if (const Node* name = fields.Find("sprite")) CheckSpriteName(*name);
}

// Greater depth draws sooner: layer 1 at depth 5 gives 9995, layer 2 at the same depth 19995.
float WorldOrder(int layer, float depth) { return static_cast<float>(layer) * kLayerSpan - depth; }

SceneCamera* MainCamera() { return scenes::FindBehaviour<SceneCamera>(); }

}  // namespace engine::render
