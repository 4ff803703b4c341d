// Keeps a periodic picture, such as a tiled ground, under the world's camera wherever the camera goes: each frame
// the object steps to the whole number of periods nearest the camera, along each axis whose period is above zero.
// A pattern laid a few periods beyond the view on every side then never shows an edge, and since it moves by whole
// periods the pattern itself stands still.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine::render {

class WrapToCamera : public Behaviour {
 public:
  /// The pattern's repeat in world units along x and y; 0 leaves that axis where it is.
  Vec2 period{};
  FIELDS(period)

  /// The place for a camera at `camera`, from the object's own place.
  static Vec2 Snapped(Vec2 place, Vec2 camera, Vec2 period);

 protected:
  void OnStart() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace engine::render
