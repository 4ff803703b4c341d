// Boss bullets and ground hits: aimed at the hero on their first frame, spinning as they fly, bouncing off the boss
// arena, or homing; every one hurts the hero within its reach.
#pragma once

#include "battle/entities/components/boss_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// A straight bullet flies at `spd` + 3 units a second along its aim (the planar part of a three-dimensional aim),
/// spinning 15 radians a second unless told not to; a homing one closes the fraction dt of its gap each frame. A
/// bullet within `Range` hits through `HeroManager::BeHit`; a `touchDes` one then goes, hit or not.
class BossBulletSystem : public engine::ecs::System {
 public:
  static constexpr float kSpeedBonus = 3.f;
  /// Radians a second.
  static constexpr float kSpin = 15.f;
  /// Degrees of aim per step of `offset`.
  static constexpr float kOffsetStep = 45.f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, BossBulletTag, engine::ecs::Rotation> bullets{this};
};

}  // namespace game
