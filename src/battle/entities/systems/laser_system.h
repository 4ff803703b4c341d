// A laser boss's beams: a standing beam hurts along the whole height of the field at its x, a sweeping one moves
// along an axis to its end and hurts across its band; all beams share one 0.2 s cooldown.
#pragma once

#include "battle/entities/components/boss_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// A beam whose direction is none of the four axes never moves nor hurts, and goes after `KeepTime`. The beam's
/// scene object rides along and goes with it.
class LaserSystem : public engine::ecs::System {
 public:
  static constexpr float kCooldown = 0.2f;
  /// Sweeps move a tenth of `Spd` units a second.
  static constexpr float kSweepScale = 0.1f;

  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, LaserTag> lasers{this};
  float recoverTime = kCooldown;
};

}  // namespace game
