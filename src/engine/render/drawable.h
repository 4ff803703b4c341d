// Behaviours that put something on the screen. The frame asks each shown one for its quads.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
struct Node;
}

namespace engine::render {

class DrawList;

class Drawable : public Behaviour {
 public:
  /// Adds this frame's quads.
  virtual void Draw(DrawList& list) = 0;
};

/// The world's camera: the object's position is the middle of the view.
class SceneCamera : public Behaviour {
 public:
  /// Half the visible height, in world units.
  float orthographicSize = 5.f;
  Color background = Color::FromHex(0x2b2350);
  FIELDS(orthographicSize, background)
};

/// A sprite in the world, drawn at its own size: `pixelsPerUnit` pixels make one world unit.
class SpriteRenderer : public Drawable {
 public:
  std::string sprite;
  Color color{};
  bool flipX = false;
  bool flipY = false;
  /// Higher layers cover lower ones; within a layer, lower depth (z) covers higher.
  int layer = 0;
  float pixelsPerUnit = 100.f;
  FIELDS(sprite, color, flipX, flipY, layer, pixelsPerUnit)

  void Draw(DrawList& list) override;
  void CheckContent(const Node& fields) const;
};

/// The drawing order of something in the world: higher layers cover lower ones; within a layer, lower depth (z)
/// covers higher.
float WorldOrder(int layer, float depth);

/// The first shown scene camera, or null.
SceneCamera* MainCamera();

}  // namespace engine::render
