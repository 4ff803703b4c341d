#include "battle/heroes/joystick_mover.h"

#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(JoystickMover);

}  // namespace game
