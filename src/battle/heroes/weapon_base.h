// The record of the hero's main weapon as the battle starts it: its table damage and cooldown at level 1.
#pragma once

namespace game {

struct WeaponBase {
  int dmg = 0;
  /// Seconds.
  float cd = 0.f;
};

}  // namespace game
