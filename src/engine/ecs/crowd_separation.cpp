/*
 * Copies the bodies out of the world, pushes overlapping pairs apart in passes over a grid, and
 * writes the positions back. The steps must run in that order, as they share `gathered` and
 * `entities`, where one number means the same body in both. Only `carried` has a use beyond the
 * frame: it is written at the end and read by the next gathering. The frame's length plays no
 * part, so pushes are per frame, not per second.
 */
#include "engine/ecs/crowd_separation.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine::ecs {

CrowdSeparation::CrowdSeparation(Options options) : options(options), grid(options.cellSize) {}

void CrowdSeparation::OnUpdate(float) {
  Gather();
  for (int pass = 0; pass < options.passes; ++pass) Pass();
  WriteBack();
}

void CrowdSeparation::Gather() {
  gathered.clear();
  entities.clear();
  largestHalfSize = 0.f;
  World& world = this->world();
  bodies.Each([&](Entity entity, const Translation& translation, const PhysicsCollider& collider,
                  const PhysicsMass& mass) {
    Vec2 half = collider.size * 0.5f;
    // A mirrored entity has a negative scale, yet its box needs positive half sizes.
    if (const NonUniformScale* scale = world.TryGet<NonUniformScale>(entity)) half *= glm::abs(XY(scale->value));
    Vec2 position = XY(translation.value);
    if (mass.inverseMass > 0.f && entity.index < carried.size() && carried[entity.index].version == entity.version) {
      position += carried[entity.index].push * options.carry;
    }
    // `start` already includes the carried push, so `WriteBack` can tell what the passes added.
    gathered.push_back({position, half, mass.inverseMass, position});
    entities.push_back(entity);
    largestHalfSize = std::max({largestHalfSize, half.x, half.y});
  });
}

void CrowdSeparation::Pass() {
  const int count = static_cast<int>(gathered.size());
  grid.Clear();
  for (int i = 0; i < count; ++i) grid.Insert(i, gathered[i].position);
  grid.Build();
  // The grid holds the positions at the start of the pass; the margin finds neighbours that moved closer since.
  const float reach = largestHalfSize * 2.5f;
  // Boxes overlap only while their centres are less than two largest half sizes apart on each
  // axis: with 0.4 that is 0.8, and the reach is 1.
  grid.ForEachPair(reach, [this](int first, int second) { Settle(first, second); });
}

void CrowdSeparation::Settle(int first, int second) {
  Body& a = gathered[first];
  Body& b = gathered[second];
  const float yielding = a.inverseMass + b.inverseMass;
  // Two immovable bodies stay put, which also keeps the divisions below from dividing by zero.
  if (yielding <= 0.f) return;
  const Vec2 apart = a.position - b.position;
  const Vec2 overlap = a.half + b.half - glm::abs(apart);
  if (overlap.x <= 0.f || overlap.y <= 0.f) return;
  // Bodies on one spot part by their order: the first goes the negative way.
  Vec2 push{};
  // With half sizes of 0.5, a at x 0 and b at x 0.6 on the same y overlap by 0.4 in x and 1 in y.
  // The push is -0.4 in x; equal masses share it, leaving a at -0.2 and b at 0.8, just touching.
  if (overlap.x <= overlap.y) {
    push.x = apart.x > 0.f ? overlap.x : -overlap.x;
  } else {
    push.y = apart.y > 0.f ? overlap.y : -overlap.y;
  }
  a.position += push * (a.inverseMass / yielding);
  b.position -= push * (b.inverseMass / yielding);
}

void CrowdSeparation::WriteBack() {
  World& world = this->world();
  for (std::size_t i = 0; i < gathered.size(); ++i) {
    const Body& body = gathered[i];
    const Entity entity = entities[i];
    Vec3& position = world.Get<Translation>(entity).value;
    position.x = body.position.x;
    position.y = body.position.y;
    if (body.inverseMass <= 0.f) continue;
    // New entries have version 0, which no living entity has, so they match nobody.
    if (entity.index >= carried.size()) carried.resize(entity.index + 1);
    // What this frame moved, warm start included; bounded, so that no pile can fling a body.
    const Vec2 push =
        body.position - body.start +
        (carried[entity.index].version == entity.version ? carried[entity.index].push * options.carry : Vec2{});
    // The larger half size is the limit: with 0.5, a push of (0.6, 0.8) has length 1 and shrinks
    // to (0.3, 0.4).
    const float most = std::max(body.half.x, body.half.y);
    const float length = Length(push);
    carried[entity.index] = {entity.version, length > most ? push * (most / length) : push};
  }
}

}  // namespace engine::ecs
