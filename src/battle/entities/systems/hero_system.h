// Keeps the hero's scene object on the hero's entity, except while the hero is held in place.
#pragma once

#include "battle/entities/components/tags.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

class HeroSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, engine::ecs::With<HeroTag>> heroes{this};
};

}  // namespace game
