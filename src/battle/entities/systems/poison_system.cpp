/*
 * Measures each pool's distance to the hero on the plane, ignoring depth, and passes the pool's
 * damage to HpChange for those in reach, so overlapping pools each make their own call.
 */
#include "battle/entities/systems/poison_system.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

namespace game {

void PoisonSystem::OnUpdate(float) {
  const HeroManager* manager = HeroManager::Instance.Get();
  HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
  if (!hero || manager->InvincibleSwitch) return;
  const engine::Vec2 at = engine::XY(HeroManager::POS());
  pools.Each([&](PoisonTag& pool, engine::ecs::Translation& place) {
    if (engine::Distance(engine::XY(place.value), at) <= kReach) hero->HpChange(pool.dmg);
  });
}

}  // namespace game
