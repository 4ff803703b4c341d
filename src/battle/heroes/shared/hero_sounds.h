// The sound-table ids the heroes play, beside the ones every screen shares.
#pragma once

#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game::Sfx {

/// A meat pickup flies into the hero.
inline constexpr int kMeatPickup = 54;
/// The chain lightning hero's chain leaves its hand.
inline constexpr int kChainSpark = 57;
/// The sword sage's swords fly.
inline constexpr int kSwordSwish = 58;

}  // namespace game::Sfx

namespace game {

/// Plays an effect through the scene's sound manager; nothing in a scene without one.
inline void PlaySfx(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

}  // namespace game
