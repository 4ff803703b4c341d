/*
 * Lets an object outlive its scene if `oneTime` is set, and clears the flag after that one use.
 */
#include "foundation/framework/dormant/dont_destoty.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(DontDestoty);

void DontDestoty::OnCreate() {
  if (!oneTime) return;
  object().SurviveSceneChange();
  oneTime = false;
}

}  // namespace game
