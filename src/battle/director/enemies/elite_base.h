// The behaviour of an elite scene object: a strong monster whose picture and attacks are a scene object and whose
// body in the hit tests is an entity that follows it.
#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"

namespace game {

class EliteBase : public engine::Behaviour {
 public:
  /// Units a second, as the spawn row gives it.
  float spd = 0.f;
  engine::ecs::Entity entity;

  /// Takes its speed and its entity.
  virtual void Init(float speed, engine::ecs::Entity body);
  /// Makes its entity immune to weapon hits, or not, unless it is dead.
  void controlBossInviable(bool flag);
  bool IsDead() const { return dead; }

 protected:
  bool dead = false;
};

}  // namespace game
