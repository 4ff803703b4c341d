/*
 * Ages every hit and measures the range only at the moment it strikes, so a hero who has moved out
 * by then takes nothing.
 */
#include "battle/entities/systems/one_time_dmg_system.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

namespace game {

void OneTimeDmgSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  const HeroManager* manager = HeroManager::Instance.Get();
  const bool invincible = manager && manager->InvincibleSwitch;
  HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
  const engine::Vec2 at = engine::XY(HeroManager::POS());
  hits.Each([&](engine::ecs::Entity entity, engine::ecs::Translation& place, OneTimeDmgTag& hit) {
    hit.curTime += dt;
    if (invincible || hit.curTime < hit.delayTime) return;
    if (hero && engine::Distance(engine::XY(place.value), at) <= hit.range) hero->HpChange(hit.dmg);
    // A strike that misses is spent just the same, as is one with no hero to hurt.
    commands.Destroy(entity);
  });
}

}  // namespace game
