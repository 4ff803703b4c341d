// The sound-table ids the heroes play, beside the ones every screen shares.
#pragma once

#include "foundation/services/sound/sfx.h"

namespace game::Sfx {

/// A meat pickup flies into the hero.
inline constexpr int kMeatPickup = 54;

}  // namespace game::Sfx
