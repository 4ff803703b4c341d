// The collision entities of bosses: kept on their scene objects, hit by hero weapons, hurting the hero on contact.
#pragma once

#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/systems/weapon_hits.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Puts each boss entity where its scene object stands, or at the origin when the object is gone.
class FollowPointSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<BossTag, engine::ecs::Translation> bosses{this};
};

/// Whether a weapon at `point` with reach `range` touches a box boss: inside the box, or off one of its sides by
/// less than the reach. Off a corner does not count.
bool BoxReaches(const BossComponent& boss, engine::Vec2 point, float range);

/// The twin of the enemy hit test for bosses: a circle (half a unit wider than the weapon's reach) or a box, 0.1 s
/// of immunity, the shield boss's shield, and the health reported to the screens. A boss brought to 0 takes no
/// further hit in the pass, so that its death is reported once.
class BossCheckSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, SpawnerText, BossTag, BossComponent, EnemyFxComponent> bosses{this};
  WeaponSnapshot snapshot;
};

}  // namespace game
