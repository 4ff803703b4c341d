// How a reward icon arrives in the lobby's reward lists: it shows large, snaps down past its size, bounces and
// settles, in a little over a tenth of a second of game time.
#pragma once

#include "engine/core/callback.h"

namespace engine {
class Object;
}

namespace game {

/// Shows `icon` and plays its arrival; `done` runs when it has settled. With `realTime` it also plays while the game
/// stands still.
void PopRewardIcon(engine::Object& icon, engine::Action done = {}, bool realTime = false);

}  // namespace game
