// The sound-table ids that the hits, deaths and passive weapons play, beside the ones every screen shares.
#pragma once

#include "foundation/services/sound/sfx.h"

namespace game::Sfx {

/// A damaging weapon hit on a monster.
inline constexpr int kWeaponHit = 40;
/// A monster that survives a hit bleeds.
inline constexpr int kBlood = 14;
inline constexpr int kAuraOn = 28;
inline constexpr int kSwords = 29;
inline constexpr int kSwordsEvolved = 30;
inline constexpr int kStrike = 34;
inline constexpr int kFlameStream = 35;
/// A flower's bite, and an evolved tooth's.
inline constexpr int kBigBite = 37;
/// An orbiting blade begins to grow.
inline constexpr int kBladeGrow = 39;
inline constexpr int kToothBite = 41;
inline constexpr int kTornado = 61;
inline constexpr int kSnowball = 62;

}  // namespace game::Sfx
