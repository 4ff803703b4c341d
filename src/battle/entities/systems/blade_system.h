// A blade boss's spinning blades: any blade within its reach of the hero hits, all of them together at most once
// every 0.2 s.
#pragma once

#include "battle/entities/components/boss_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// The cooldown runs down only on frames when some blade exists, and below zero too.
class BladeSystem : public engine::ecs::System {
 public:
  static constexpr float kCooldown = 0.2f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, BladeTag> blades{this};
  float recoverTime = kCooldown;
};

}  // namespace game
