/*
 * Copies one object's own active flag to another on each update, when both are set.
 */
#include "lobby/shell/fx_glow_show.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(FX_GlowShow);

void FX_GlowShow::Update() {
  if (obj && BineObj) BineObj->SetActive(obj->ActiveSelf());
}

}  // namespace game
