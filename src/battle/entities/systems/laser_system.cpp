/*
 * Moves each beam, tests the hero against its band and removes it when its time is up. Standing
 * beams, those with speed 0, take a shorter path that tests only x. The cooldown belongs to the
 * system, not to a beam, so a hit by one beam blocks the rest of that pass too.
 */
#include "battle/entities/systems/laser_system.h"

#include "battle/entities/components/managed_components.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/object.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

const Vec3 kLeft{-1.f, 0.f, 0.f};
const Vec3 kRight{1.f, 0.f, 0.f};
const Vec3 kUp{0.f, 1.f, 0.f};
const Vec3 kDown{0.f, -1.f, 0.f};

// Both edges count: centre 2 with half width 0.5 covers 1.5 to 2.5.
bool Within(float value, float centre, float halfWidth) {
  return value >= centre - halfWidth && value <= centre + halfWidth;
}

// True while the beam is still short of its end along its own direction. The last step may carry
// it slightly past, which also counts as arrived.
bool Sweeping(const LaserTag& laser, const Vec3& at) {
  const Vec3& way = laser.Direction;
  return (way == kLeft && at.x > laser.EndPos.x) || (way == kRight && at.x < laser.EndPos.x) ||
         (way == kUp && at.y < laser.EndPos.y) || (way == kDown && at.y > laser.EndPos.y);
}

/// Whether the hero stands in the beam's band: across x for a beam sweeping sideways, across y for one sweeping up
/// or down.
bool InBand(const LaserTag& laser, const Vec3& at, const Vec3& hero) {
  const Vec3& way = laser.Direction;
  if (way == kLeft || way == kRight) return Within(hero.x, at.x, laser.OffsetX);
  if (way == kUp || way == kDown) return Within(hero.y, at.y, laser.OffsetY);
  return false;
}

}  // namespace

void LaserSystem::OnUpdate(float dt) {
  // Runs down once per frame, before the beams, however many there are. It starts at the full
  // cooldown, so no hit lands in the first 0.2 s.
  recoverTime -= dt;
  engine::ecs::World& world = this->world();
  engine::ecs::CommandBuffer& commands = world.Commands();
  const Vec3 hero = HeroManager::POS();
  HeroManager* manager = HeroManager::Instance.Get();
  const auto hit = [&](int dmg) {
    if (manager) manager->BeHit(dmg, false);
    recoverTime = kCooldown;
  };
  const auto runDown = [&](Entity entity, LaserTag& laser) {
    laser.KeepTime -= dt;
    if (laser.KeepTime > 0.f) return;
    commands.Destroy(entity);
    if (const PrefabTag* shown = world.TryGet<PrefabTag>(entity)) {
      if (engine::Object* beam = shown->prefab.Get()) beam->Destroy();
    }
  };

  lasers.Each([&](Entity entity, engine::ecs::Translation& place, LaserTag& laser) {
    Vec3& at = place.value;
    // A laser goes with its beam: once the beam's object is gone, nothing shows where it would hurt.
    if (const PrefabTag* shown = world.TryGet<PrefabTag>(entity); shown && !shown->prefab) {
      commands.Destroy(entity);
      return;
    }
    if (laser.Spd == 0.f) {
      // Tested before the time runs down, so a beam can still hurt in its last frame.
      if (Within(hero.x, at.x, laser.OffsetX) && recoverTime <= 0.f) hit(laser.Dmg);
      runDown(entity, laser);
      return;
    }
    if (Sweeping(laser, at)) {
      // A `Spd` of 20 gives 2 units a second.
      at += laser.Direction * laser.Spd * dt * kSweepScale;
      if (const PrefabTag* shown = world.TryGet<PrefabTag>(entity)) {
        if (engine::Object* beam = shown->prefab.Get()) beam->transform().SetPosition(at);
      }
    } else {
      // A sweeping beam's `KeepTime` starts only at the end of its path; until the time is up it
      // stays there and still hurts.
      runDown(entity, laser);
    }
    // Uses the position after this frame's move, so the band matches the beam as shown.
    if (InBand(laser, at, hero) && recoverTime <= 0.f) hit(laser.Dmg);
  });
}

}  // namespace game
