// The search for the nearest enemy that hero weapons and field objects aim at.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace engine::ecs {
class World;
}

namespace game {

struct FoundEnemy {
  engine::ecs::Entity entity;
  engine::Vec2 position{};
  float distance = 0.f;
};

/// No limit but the search's own start of 999 units.
inline constexpr float kAnyDistance = 999.f;

/// The live enemy (fences aside) nearest to `origin` in x and y and strictly closer than `limit`, among those that
/// `accept` lets through; equal distances keep the first in the world's order. Callers that keep aiming at the last
/// place when nothing is found do so themselves.
std::optional<FoundEnemy> NearestEnemy(engine::ecs::World& world, engine::Vec2 origin, float limit = kAnyDistance,
                                       const std::function<bool(engine::ecs::Entity)>& accept = {});

}  // namespace game
