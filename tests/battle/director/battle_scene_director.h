// What the tests of a loaded battle scene do with its director: still it, so that only the monsters a test makes
// walk the field, or send the sandbox's rows of every monster kind on top of its gentle first rows.
#pragma once

#include "battle/director/battle_sandbox.h"
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/heroes/hero_manager.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"

namespace game {

inline void QuietDirector() {
  LevelManager& director = *LevelManager::Instance;
  // Its clock goes by name; hidden, its batch routine stops. It stays, for the code that asks it about the battle.
  director.CancelAll();
  director.object().SetActive(false);
  // The first row's batch came as the battle began.
  engine::ecs::World& world = battle_world::Get();
  world.Each<EnemyComponent>([&](engine::ecs::Entity monster, EnemyComponent&) { world.Destroy(monster); });
}

/// The sandbox's rows round the battle's own hero; `walkRadius` 0 keeps the hero standing.
inline BattleSandbox& SendSandboxRows(float walkRadius) {
  BattleSandbox& sandbox = engine::Object::Create("BattleSandbox").Add<BattleSandbox>();
  sandbox.hero = HeroManager::Instance->HeroObject;
  sandbox.walkRadius = walkRadius;
  return sandbox;
}

}  // namespace game
