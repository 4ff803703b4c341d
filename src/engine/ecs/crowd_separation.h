// Crowd separation, the battle's only physics: boxes that overlap are pushed apart, in proportion to how readily
// each yields. A battle adds it to its world after the systems that move the crowd.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ecs/physics.h"
#include "engine/ecs/query.h"
#include "engine/ecs/system.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/uniform_grid.h"

namespace engine::ecs {

/// Moves entities with a `Translation`, a `PhysicsCollider` and a `PhysicsMass` in x and y out of each other's boxes
/// (scaled by `NonUniformScale`), along the axis of least overlap. Pairs are settled one after another in the order of
/// the grid, so the result is the same on every run.
///
/// A crowd that presses on one point passes the pressure inwards, layer by layer; settling each frame from scratch
/// would leave the inner layers sunk into each other. So each body carries part of last frame's push into the next,
/// which holds the pressure and lets the crowd spread into a disc instead of collapsing onto the point.
class CrowdSeparation : public System {
 public:
  struct Options {
    /// Settling passes per frame.
    int passes = 2;
    /// The part of last frame's push that a body carries into this one, 0..1.
    float carry = 0.9f;
    float cellSize = 1.f;
  };

  CrowdSeparation() : CrowdSeparation(Options{}) {}
  explicit CrowdSeparation(Options options);

  void OnUpdate(float dt) override;

 private:
  /// Last frame's push of the entity with that index, while it is the same entity.
  struct Carried {
    std::uint32_t version = 0;
    Vec2 push{};
  };
  struct Body {
    Vec2 position;
    Vec2 half;
    float inverseMass;
    Vec2 start;
  };

  void Gather();
  void Pass();
  void Settle(int first, int second);
  void WriteBack();

  Query<Translation, PhysicsCollider, PhysicsMass> bodies{this};
  Options options;
  UniformGrid grid;
  /// In query order.
  std::vector<Body> gathered;
  std::vector<Entity> entities;
  /// By entity index.
  std::vector<Carried> carried;
  float largestHalfSize = 0.f;
};

}  // namespace engine::ecs
