/*
 * Hurts the hero when a blade comes nearer than its own range, under one cooldown.
 */
#include "battle/entities/systems/blade_system.h"

#include "battle/heroes/hero_manager.h"

namespace game {

void BladeSystem::OnUpdate(float dt) {
  recoverTime -= dt;
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  HeroManager* manager = HeroManager::Instance.Get();
  blades.Each([&](engine::ecs::Translation& place, BladeTag& blade) {
    if (engine::Distance(engine::XY(place.value), hero) >= blade.Range || recoverTime > 0.f) return;
    if (manager) manager->BeHit(blade.Dmg, false);
    // Set inside the loop, so the blades still to come this frame fail the test above.
    recoverTime = kCooldown;
  });
}

}  // namespace game
