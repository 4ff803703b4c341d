// A telegraphed rush across the boss arena. A red line grows from the mover toward the hero for two seconds, turning
// to follow the hero as it grows; then the mover rushes along the line's last aim at five units a second until it
// nears a border of the arena. The two chargers, the egg-laying boss and the blade boss's rushing blade share it.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace game {

class BossBase;

class RedLineRush {
 public:
  /// Inset of the arena's borders that end a rush.
  static constexpr float kOffset = 0.8f;
  static constexpr float kAimSeconds = 2.f;
  static constexpr float kLength = 4.f;
  static constexpr float kSpeed = 5.f;

  /// `owner` holds the callbacks: they end with it. The line is a child of the mover whose sprite is one unit
  /// square, its pivot at its base, and is `width` wide.
  RedLineRush(BossBase& owner, engine::Object& mover, engine::Object& line, float width);

  /// Grows the line; when it has grown, folds it back onto the mover and calls `aimed`.
  void Aim(std::function<void()> aimed);
  /// Rushes along the last aim, the mover's z kept; calls `ended` once, at the first frame within the inset of a
  /// border, however many it crossed, or if the rush never gets there. The rush goes on if the line is removed.
  void Rush(std::function<void()> ended);
  /// Ends the aim and the rush where they are, calling nothing.
  void Stop();

  /// The line's last aim: the unit vector from the mover to the hero.
  engine::Vec3 direction{0.f, 1.f, 0.f};
  engine::Ref<engine::Object> line;

 private:
  void Fold();
  engine::Ref<BossBase> owner;
  engine::Ref<engine::Object> mover;
  float width;
  engine::Vec3 restPlace{};
  engine::TweenHandle tc;
  engine::TweenHandle rushTc;
};

}  // namespace game
