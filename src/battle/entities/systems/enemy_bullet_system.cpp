/*
 * Makes the monsters' shots and ends them on contact. `BulletInstSystem` queues each new shot
 * through the command buffer; `EnemyBulletSystem` then tests every shot against the hero first and
 * the weapons second. Neither moves a shot, and both read the hero's position once per update.
 */
#include "battle/entities/systems/enemy_bullet_system.h"

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;
using engine::ecs::Translation;

void BulletInstSystem::OnUpdate(float) {
  engine::ecs::World& world = this->world();
  engine::ecs::CommandBuffer& commands = world.Commands();
  const double now = world.ElapsedTime();
  const Vec2 hero = engine::XY(HeroManager::POS());
  // Serial: the shots go through the command buffer, and the visits are the same in any case.
  shooters.Each([&](Spawner_SpawnAndRemove& shot, Translation& place, FireTimeComponent& timer) {
    if (now - timer.fireTime < timer.fireCD) return;
    const Entity bullet = commands.Instantiate(shot.Prefab);
    commands.Set(bullet, Translation{place.value});
    const Vec2 aim = engine::Normalize(hero - engine::XY(place.value));
    commands.Set(bullet, engine::ecs::Rotation::FromDegrees(Spawner::Angle(aim)));
    commands.Set(bullet, BulletComponent{.spd = kShotSpeed, .rot = {aim.x, aim.y, 0.f}, .dmg = timer.dmg});
    // Counted from `now`, not from when the shot fell due, so a long frame never causes a
    // catching-up burst: with `fireCD` 2, a shot due at 10 but fired at 10.1 is followed no
    // earlier than 12.1.
    timer.fireTime = now;
  });
}

void EnemyBulletSystem::OnUpdate(float) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  const Vec2 hero = engine::XY(HeroManager::POS());
  weaponPlaces.clear();
  weapons.Each([&](Translation& place) { weaponPlaces.push_back(engine::XY(place.value)); });
  const HeroManager* manager = HeroManager::Instance.Get();
  shots.Each([&](Entity entity, BulletComponent& shot, Translation& place) {
    const Vec2 at = engine::XY(place.value);
    if (engine::Distance(at, hero) <= kReach) {
      commands.Destroy(entity);
      if (HeroBase* target = manager ? manager->HeroBaseProxy.Get() : nullptr) {
        // The cast drops the fraction: damage 10 costs 3 health, damage 2 costs none.
        target->HpChange(static_cast<int>(static_cast<float>(shot.dmg) / 3.f));
      }
      // A shot touching hero and weapon together counts as a hit and is destroyed once.
      return;
    }
    for (const Vec2& weapon : weaponPlaces) {
      if (engine::Distance(at, weapon) < kReach) {
        commands.Destroy(entity);
        return;
      }
    }
  });
}

}  // namespace game
