// The spawner's removals: monsters left far behind the hero, every enemy at a boss's coming and going, and the
// whole world at the battle's end.
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"

namespace game {

void Spawner::CheckFarFromPlayer() {
  const float limit = LevelManager::GetMaxDist();
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  EntityManagerProxy().Each<EnemyComponent, engine::ecs::Translation>(
      [&](EnemyComponent& enemy, engine::ecs::Translation& place) {
        if (!enemy.IsFence && engine::Distance(engine::XY(place.value), hero) > limit) enemy.DeadBySystem = true;
      });
  CallAfter("CheckFarFromPlayer", kFarCheckPeriod, &Spawner::CheckFarFromPlayer);
}

void Spawner::ClearAllEnemies() {
  EntityManagerProxy().Each<EnemyComponent>([](EnemyComponent& enemy) { enemy.DeadBySystem = true; });
}

void Spawner::ClearAllEnemiesWithoutFence() {
  EntityManagerProxy().Each<EnemyComponent>([](EnemyComponent& enemy) {
    if (!enemy.IsFence) enemy.DeadBySystem = true;
  });
}

void Spawner::ClearAllEntities() { battle_world::Reset(); }

}  // namespace game
