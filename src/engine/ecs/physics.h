// The components of crowd separation: a box that keeps clear of other boxes, and how readily it yields.
#pragma once

#include "engine/core/math.h"

namespace engine::ecs {

/// An axis-parallel box around the entity's position.
struct PhysicsCollider {
  /// Side lengths in x and y, before `NonUniformScale`.
  Vec2 size{0.4f, 0.4f};
};

inline constexpr float kMovableInverseMass = 0.1f;
/// Never yields, but pushes.
inline constexpr float kImmovableInverseMass = 0.f;

struct PhysicsMass {
  float inverseMass = kMovableInverseMass;
};

}  // namespace engine::ecs
