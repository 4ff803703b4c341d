// The mover on the main camera that walks the hero by the joystick; here, the strip a corridor map keeps the hero in.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace game {

class JoystickMover : public engine::Behaviour {
 public:
  /// A corridor map: x stays within -xVal..xVal.
  bool limitX = false;
  float xVal = 0.f;
  FIELDS(limitX, xVal)
};

}  // namespace game
