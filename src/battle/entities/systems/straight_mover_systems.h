// Movers of what does not chase the hero like a monster: enemy bullets, diagonal crossers, flying coins, and the
// entities of elites, which ride on their scene objects.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Flies each bullet along `rot` as stored, at `spd` x 0.05 units a second.
class BulletMovementSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<BulletComponent, engine::ecs::Translation> bullets{this};
};

/// Sends a diagonal monster on in the direction it first saw the hero; a stopping hit holds it one frame and a
/// snowball hit pulls it onto the snowball.
class DiagonalSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<MoveDiagonalComponent, engine::ecs::Translation, EnemyFxComponent, engine::ecs::With<EnemyTag>>
      crossers{this};
};

/// Flies gold coins into the hero, at 18 units a second over the three-dimensional gap, and collects them.
class CoinSystem : public engine::ecs::System {
 public:
  static constexpr float kPickUpDistance = 0.4f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, engine::ecs::With<CoinTag>> coins{this};
};

/// Keeps each elite's entity on its scene object before the crowd is separated; at the origin once it is gone.
class BindEliteSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EliteTag, engine::ecs::Translation> elites{this};
};

}  // namespace game
