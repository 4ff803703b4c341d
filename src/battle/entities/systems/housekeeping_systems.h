// Small systems that keep the battle's entities tidy: time-outs, cleared fences, scene objects riding on
// entities, and sliding traps.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Ends entities whose `Lifetime` runs out. A monster that times out (a diagonal crosser leaving the field) leaves
/// the monster count and takes its shield and flame along; one that is dying already is left to the death system,
/// which counts it.
class TimeoutSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<Lifetime> timed{this};
};

/// Removes fences that a clear marked or that lost all their health.
class FenceCheckSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EnemyComponent, engine::ecs::With<FenceTag>> fences{this};
};

/// Keeps the scene object of a `PrefabTag` on its entity.
class PrefabSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<PrefabTag, engine::ecs::Translation> linked{this};
};

/// Slides traps down the field (id 1) or up it (ids 2 to 4), 2 units a second.
class TrapSystem : public engine::ecs::System {
 public:
  static constexpr float kSpeed = 2.f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<TrapTag, engine::ecs::Translation> traps{this};
};

}  // namespace game
