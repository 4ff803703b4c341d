// The icons a claim sends flying to where its gain is counted: medals to a task list's point counter, gems or energy
// to the top bar. What waits on the landing (a counter written anew, a button given back) runs as the icons arrive;
// without a lobby to fly in, at once.
#pragma once

#include "engine/core/callback.h"

namespace engine {
class Object;
}

namespace game::claim_flight {

/// The lobby's burst of icons of that `UIFX_ItemFlock` type from the canvas centre to `target`.
void To(int type, const engine::Object* target, engine::Action landed);
/// The same to the icon of the top bar's counter of that type: gems or energy.
void ToTopBar(int type, engine::Action landed);

}  // namespace game::claim_flight
