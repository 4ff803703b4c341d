// The walk of ordinary monsters towards the hero, their short immunity after a hit, and their facing.
#pragma once

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/tags.h"
#include "engine/ecs/physics.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Chases the hero at `MoveForward.speed` x 0.05 units a second, or runs a push-back, or holds still for a stop
/// request; slows combine (0.5 this frame, 0.25 lasting). The direction is taken in three dimensions with the hero at
/// depth -1 and the monster at 1, so a monster slows as it closes in and never reaches a point where it has none.
class EnemyMovementSystem : public engine::ecs::System {
 public:
  static constexpr float kTableSpeed = 0.05f;
  static constexpr float kPushBackSeconds = 0.2f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<MoveForward, engine::ecs::Translation, EnemyFxComponent, engine::ecs::PhysicsMass,
                     engine::ecs::With<EnemyTag>>
      walkers{this};
};

/// Counts the hit immunity down to exactly 0, which is what lets the next ordinary hit land.
class EnemyRecoverSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EnemyFxComponent> enemies{this};
};

/// Turns each enemy's sprite towards the hero, unless it keeps its own facing or is a still picture.
class FacePlayerSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<SpriteSheetAnimation_Data, engine::ecs::Translation, engine::ecs::With<EnemyTag>> sprites{this};
};

}  // namespace game
