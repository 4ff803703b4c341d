// Delayed area hits of falling objects and exploding monsters: each strikes once, when its delay is up and the hero
// is not invincible, hurting the hero within its range, and goes. One that comes due during invincibility waits
// for the invincibility to end.
#pragma once

#include "battle/entities/components/hazard_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

class OneTimeDmgSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, OneTimeDmgTag> hits{this};
};

}  // namespace game
