// The components that name which entity template a system instantiates for an enemy: its corpse, its gem, its
// damage numbers and its bullet.
#pragma once

#include "engine/core/fields.h"
#include "engine/ecs/entity.h"

namespace game {

struct SpawnerDeadAni {
  engine::ecs::Entity Prefab;

  FIELDS(Prefab)
};

/// Chosen per monster at spawn from its drop chances.
struct SpawnerExp {
  engine::ecs::Entity Prefab;

  FIELDS(Prefab)
};

/// The damage number and the critical-hit mark.
struct SpawnerText {
  engine::ecs::Entity Prefab;
  engine::ecs::Entity CritPrefab;

  FIELDS(Prefab, CritPrefab)
};

/// The bullet of a shooting monster.
struct Spawner_SpawnAndRemove {
  engine::ecs::Entity Prefab;

  FIELDS(Prefab)
};

}  // namespace game
