/*
 * Lowers each rocket until it is no longer above its target height, then replaces it with a ground
 * mark near where the hero stands at that moment.
 */
#include "battle/entities/systems/rocket_system.h"

#include "battle/entities/systems/pickle_system.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"

namespace game {

namespace {
constexpr int kMarkMaterial = 20;
constexpr float kMarkSeconds = 2.f;
/// How far from the hero the mark may land, on each axis.
constexpr float kMarkSpread = 1.f;
}  // namespace

void RocketSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  rockets.Each([&](engine::ecs::Entity entity, RocketTag& rocket, engine::ecs::Translation& place) {
    place.value.y -= kFallSpeed * dt;
    if (place.value.y > rocket.targetPos.y) return;
    const engine::Vec3 hero = HeroManager::POS();
    // The axes are drawn separately, so the mark lands in a 2 by 2 square round the hero, up to
    // about 1.41 units away at a corner.
    const engine::Vec3 spot{hero.x + engine::rng::Float(-kMarkSpread, kMarkSpread),
                            hero.y + engine::rng::Float(-kMarkSpread, kMarkSpread), 0.f};
    PickleSystem::AddSpot(commands, spot, kMarkMaterial, true, kMarkSeconds);
    commands.Destroy(entity);
  });
}

}  // namespace game
