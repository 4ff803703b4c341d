// The hit test of hero weapons against monsters, elites and fences, with their contact damage to the hero and the
// hero's ram while it is a tank.
#pragma once

#include <vector>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/systems/weapon_hits.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Per enemy, in query order: the weapons in snapshot order (the first damaging one sets the immunity that shuts
/// out the rest), then contact damage, the ram, and the shield and flame riding on it. Writes health only; the death
/// comes after it in the same frame.
class EnemyCheckerSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

  /// Off: every weapon is a candidate for every enemy. The results are the same; the grid is faster in a crowd.
  bool useGrid = true;

 private:
  engine::ecs::Query<engine::ecs::Translation, SpawnerText, EnemyComponent, EnemyFxComponent,
                     engine::ecs::With<EnemyTag>>
      enemies{this};
  WeaponSnapshot snapshot;
  /// The enemies' places in query order, for the grid.
  std::vector<engine::Vec2> places;
};

}  // namespace game
