// Rockets that fall on the field and leave a mark by the hero. Nothing in the battle fires one: the system stays
// for a rocket template that may come, and runs only when one exists.
#pragma once

#include "battle/entities/components/hazard_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

class RocketSystem : public engine::ecs::System {
 public:
  /// Units a second, straight down.
  static constexpr float kFallSpeed = 5.5f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<RocketTag, engine::ecs::Translation> rockets{this};
};

}  // namespace game
