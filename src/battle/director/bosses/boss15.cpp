/*
 * Registers `Boss15` as a behaviour; all its conduct is inherited.
 */
#include "battle/director/bosses/boss15.h"

#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(Boss15);

}  // namespace game
