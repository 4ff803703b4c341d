// How an entity without a sheet record is drawn: its template's sprite at the entity's position, turn, scale and z.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace game {

/// Taken from the template object's sprite when it is converted, and copied with every instance.
struct TemplateSprite {
  engine::Ref<const engine::render::Sprite> sprite;
  engine::Color color{};
  bool flipX = false;
  int layer = 0;
  /// Sprite pixels to one world unit.
  float pixelsPerUnit = 100.f;
};

}  // namespace game
