// The hero actor on the hero's scene object: its health with the short damage lock and its battle level and
// experience. The entity world's hazards and pickups reach it through `HeroManager::HeroBaseProxy`.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class HeroBase : public engine::Behaviour {
 public:
  /// After a hit that took health, no other hit counts for this long, in seconds of game time.
  static constexpr float kDamageLockSeconds = 0.2f;

  int maxHp = 100;
  int curHp = 100;
  int curLv = 0;
  int curExp = 0;
  int nextLvExp = 100;

  /// Takes dmg from the health unless it is not positive or the lock is on; true when it took effect.
  bool HpChange(int dmg);
  /// Heals, up to the full health.
  void HpAdd(int add);
  int MaxHp() const { return maxHp; }
  /// Gem experience; a full bar raises the level by one and starts the bar afresh.
  void AddExp(int add);

 private:
  void unlockDmg();

  bool isDamaging = false;
};

}  // namespace game
