// Poison pools left by dead poisoners: a pool hurts the hero standing on it, within 0.15 units, unless the hero is
// invincible; the hero's own damage lock spaces the hurts. A pool ends by its lifetime.
#pragma once

#include "battle/entities/components/hazard_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

class PoisonSystem : public engine::ecs::System {
 public:
  static constexpr float kReach = 0.15f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<PoisonTag, engine::ecs::Translation> pools{this};
};

}  // namespace game
