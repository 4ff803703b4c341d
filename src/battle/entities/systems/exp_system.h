// Experience gems: a gem bursts out of its monster, rests until the hero comes near, then hops and flies into the
// hero, who is paid its experience, leaving a flash that shrinks away.
#pragma once

#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Speeds in units a second over the three-dimensional gap, of which only x and y move: the height left slows the
/// planar motion. A resting gem is attracted within `checkDist` + 0.4 per magnet level, bounds included; a bursting
/// one is not until it lands. In a boss rush every landed gem is attracted at any distance.
class ExpSystem : public engine::ecs::System {
 public:
  static constexpr int kHop = 0;
  static constexpr int kFly = 1;
  /// Paid, and waiting for its removal: never paid again.
  static constexpr int kTaken = 2;
  static constexpr float kHopSpeed = 5.f;
  static constexpr float kFlySpeed = 25.f;
  static constexpr float kBurstSpeed = 15.f;
  static constexpr float kRestingCheckDist = 0.72f;
  /// Taken below this distance from the hero, strictly.
  static constexpr float kPickUpDistance = 0.4f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<ExpTag, engine::ecs::Translation> gems{this};
};

/// Shrinks a gem's flash by a unit a second and ends it at nothing: it lives as many seconds as its x scale.
class ExpFxSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::NonUniformScale, engine::ecs::With<ExpFxTag>> flashes{this};
};

}  // namespace game
