// A keyboard-and-mouse controller for a player body walking on a ground plane (x and z, y up) that no battle uses:
// the battle steers its hero with the joystick. Kept with its mover and its health, apart from the live code.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine::render {
class SceneCamera;
}

namespace game {

class PlayerInput : public engine::Behaviour {
 public:
  /// While the fire button (the pointer) is held.
  bool IsFiring() const;
  /// The keys' walk on the ground plane; with a camera, along its right and its forward.
  engine::Vec3 GetCameraSpaceInputDirection(const engine::render::SceneCamera* camera) const;
};

}  // namespace game
