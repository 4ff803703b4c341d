// Monster shots: firing monsters shoot at the hero every few seconds, and a shot hurts the hero on contact or
// vanishes when it touches a hero weapon.
#pragma once

#include <vector>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/components/weapon_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Each firing monster shoots once `fireCD` seconds of battle time have passed since its last shot: a shot aimed at
/// the hero, turned to face it, flying at 3 units a second. A monster made late shoots on its first frame.
class BulletInstSystem : public engine::ecs::System {
 public:
  /// In table units: 3 units a second.
  static constexpr float kShotSpeed = 60.f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<Spawner_SpawnAndRemove, engine::ecs::Translation, FireTimeComponent, engine::ecs::With<EnemyTag>>
      shooters{this};
};

/// A shot within 0.2 of the hero goes and deals a third of its damage straight to the hero's health, past the
/// invincibility switch; one that touches a hero weapon goes without harm.
class EnemyBulletSystem : public engine::ecs::System {
 public:
  static constexpr float kReach = 0.2f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<BulletComponent, engine::ecs::Translation, engine::ecs::With<BulletEnemyTag>> shots{this};
  engine::ecs::Query<engine::ecs::Translation, engine::ecs::With<WeaponComponent>> weapons{this};
  std::vector<engine::Vec2> weaponPlaces;
};

}  // namespace game
