// Pickles thrown by dying monsters: one rises faster and faster off the top of the view, picks a spot by the hero
// and shows a warning mark there, then falls on it and splashes, leaving a delayed hit of two thirds its damage.
#pragma once

#include "battle/entities/components/hazard_components.h"
#include "engine/ecs/command_buffer.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

class PickleSystem : public engine::ecs::System {
 public:
  static constexpr int kRising = 0;
  static constexpr int kFalling = 1;
  /// Units a second.
  static constexpr float kFallSpeed = 8.f;
  /// Where a falling pickle starts above its spot.
  static constexpr float kFallHeight = 8.f;

  /// The rising speed after `passTime` seconds, in units a second.
  static float RisingSpeed(float passTime);

  void OnUpdate(float dt) override;

  /// A 16-frame ground sheet at a spot, under everything else, for `seconds`; the rockets leave the same mark.
  static void AddSpot(engine::ecs::CommandBuffer& commands, const engine::Vec3& spot, int material, bool once,
                      float seconds);

 private:
  engine::ecs::Query<PickleTag, engine::ecs::Translation> pickles{this};
};

}  // namespace game
