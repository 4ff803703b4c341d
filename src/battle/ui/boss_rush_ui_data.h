// One boss of a boss-rush round as the round's intro places it.
#pragma once

namespace game {

struct BossRushUIData {
  int bossID = 0;
  float strength = 0.f;
  /// The round, from 0; picks the boss actor's health factor.
  int waveID = 0;
};

}  // namespace game
