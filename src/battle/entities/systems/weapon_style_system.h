// The motion of hero weapon entities: orbits, bounces, strikes, throws, pulses and straight flights; the blades'
// grow-and-rest cycle; spinning; and weapons erasing the projectiles they touch.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Moves every weapon entity that has a scene object by its `weaponKind` (the kinds of `WeaponComponent`), then puts
/// the object on it.
class WeaponStyleSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;
  /// A speed or reach raised by the attack-speed buff's level.
  static float finalAttackSpd(float value);

 private:
  engine::ecs::Query<EntityGameObjectComponent, engine::ecs::Translation, engine::ecs::Rotation, WeaponComponent>
      weapons{this};
  engine::ecs::Query<EnemyTag, engine::ecs::Translation> enemies{this};
};

/// The orbiting blades' cycle: grow, hold (hitting) for 5 s plus `plusTime`, shrink, rest 3 s.
class TurnableSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<TurnableComponent, EntityGameObjectComponent, WeaponComponent> blades{this};
};

/// Spins orbiting weapons and weapons thrown to a point, and anything with `RotComponent`, 25 radians a second.
class RotateSelfSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<WeaponComponent, engine::ecs::Rotation> weapons{this};
  engine::ecs::Query<RotComponent, engine::ecs::Rotation> spinning{this};
};

/// Hero weapons erase every `BulletTag` projectile within 0.2 of them.
class WeaponChecker : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<BulletTag, engine::ecs::Translation> bullets{this};
};

}  // namespace game
