/*
 * Keeps a duration on an object and schedules that object's removal when OnStart reads it;
 * changing `time` afterwards has no effect.
 */
#include "battle/heroes/destroy_self.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(DestroySelf);

void DestroySelf::After(engine::Object& object, float seconds) { object.Add<DestroySelf>().time = seconds; }

void DestroySelf::OnStart() { CallAfter("Remove", time, &DestroySelf::Remove); }

void DestroySelf::Remove() { object().Destroy(); }

}  // namespace game
