// The sound-table ids the heroes play, beside the ones every screen shares.
#pragma once

#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game::Sfx {

/// A meat pickup flies into the hero.
inline constexpr int kMeatPickup = 54;
/// The aimed rifle's shot.
inline constexpr int kRifleShot = 27;
/// An ember bullet's blast.
inline constexpr int kBlast = 31;
/// A scythe's swing, and every fifth strike of its whirl.
inline constexpr int kSwing = 65;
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
