/*
 * Runs CrowdSeparation on overlapping boxes and checks where they end up. The crowd test lets
 * SeekSystem pull 1,500 seekers to the origin each frame while the separation pushes them apart
 * around an immovable pillar, then measures every pair by brute force. The pair test leaves out
 * the seeking, so what moves its two boxes is the separation alone, and compares exact shares of
 * one overlap.
 */
#include "engine/ecs/crowd_separation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/ecs/world.h"

namespace engine::ecs {
namespace {

struct Seeker {
  float speed = 2.f;
};

/// Walks every seeker towards the origin, as monsters walk towards the hero.
class SeekSystem : public System {
 public:
  void OnUpdate(float dt) override {
    seekers.Each([dt](Translation& translation, const Seeker& seeker) {
      const Vec2 position = XY(translation.value);
      const Vec2 step = MoveTowards(position, Vec2{0.f, 0.f}, seeker.speed * dt);
      // Only x and y are written back; the crowd test checks that z keeps its starting value.
      translation.value.x = step.x;
      translation.value.y = step.y;
    });
  }

 private:
  Query<Translation, Seeker> seekers{this};
};

struct Body {
  Vec2 position;
  Vec2 half;
  bool movable;
};

// The two lists run in parallel: entry i of both describes the same entity, in the order the world
// visits them.
struct CrowdRun {
  std::vector<Body> bodies;
  std::vector<Vec3> positions;
};

// Builds the same crowd each time from a fixed seed. The pillar is created first, which puts it at
// entry 0 of the result, and SeekSystem is added before CrowdSeparation so that each frame ends
// with the boxes pushed apart.
CrowdRun RunCrowd(int count, int frames) {
  World world;
  world.AddSystem<SeekSystem>();
  world.AddSystem<CrowdSeparation>();
  Random random(5);
  // An immovable pillar right where the crowd presses.
  const Entity pillar = world.Create();
  world.Add<Translation>(pillar, {{0.f, 0.f, 0.f}});
  world.Add<PhysicsCollider>(pillar, {.size = {1.f, 1.f}});
  world.Add<PhysicsMass>(pillar, {.inverseMass = kImmovableInverseMass});
  for (int i = 0; i < count; ++i) {
    const Entity monster = world.Create();
    world.Add<Translation>(monster, {{random.Float(-12.f, 12.f), random.Float(-12.f, 12.f), 0.5f}});
    world.Add<PhysicsCollider>(monster);
    world.Add<PhysicsMass>(monster);
    world.Add<Seeker>(monster);
    // Every tenth monster is stretched, so boxes of unequal size and shape meet too.
    if (i % 10 == 0) world.Add<NonUniformScale>(monster, {{1.5f, 2.f, 1.f}});
  }
  for (int frame = 0; frame < frames; ++frame) world.Update(1.f / 60.f);

  CrowdRun run;
  world.Each<Translation, PhysicsCollider, PhysicsMass>(
      [&](Entity entity, const Translation& translation, const PhysicsCollider& collider, const PhysicsMass& mass) {
        const NonUniformScale* scale = world.TryGet<NonUniformScale>(entity);
        // The scale widens the box: a 0.4 box scaled by 1.5 and 2 has half extents of 0.3 and 0.4.
        // An entity without a scale counts as 1.
        const Vec2 half = collider.size * 0.5f * (scale ? XY(scale->value) : Vec2{1.f, 1.f});
        run.bodies.push_back({XY(translation.value), half, mass.inverseMass > 0.f});
        run.positions.push_back(translation.value);
      });
  return run;
}

TEST(EcsCrowdSeparation, APressingCrowdSpreadsAndThePillarStands) {
  // 240 frames of 1/60 s are four seconds, in which a seeker with speed 2 can walk up to 8 units.
  const CrowdRun run = RunCrowd(1500, 240);
  ASSERT_EQ(run.bodies.size(), 1501u);
  EXPECT_EQ(run.positions.front(), Vec3(0.f, 0.f, 0.f));

  float deepest = 0.f;
  float farthest = 0.f;
  for (std::size_t i = 0; i < run.bodies.size(); ++i) {
    const Body& a = run.bodies[i];
    EXPECT_EQ(run.positions[i].z, i == 0 ? 0.f : 0.5f);
    farthest = std::max(farthest, Length(a.position));
    for (std::size_t j = i + 1; j < run.bodies.size(); ++j) {
      const Body& b = run.bodies[j];
      // Boxes overlap only if both axes are positive. Two 0.4 boxes that overlap by 0.1 and 0.35
      // have depths of 0.1 / 0.2 = 0.5 and 0.35 / 0.2 = 1.75, and the smaller one, 0.5, counts.
      const Vec2 overlap = a.half + b.half - glm::abs(a.position - b.position);
      if (overlap.x <= 0.f || overlap.y <= 0.f) continue;
      // The depth against the smaller box, along the axis that separates them.
      const float depth = std::min(overlap.x / std::min(a.half.x, b.half.x), overlap.y / std::min(a.half.y, b.half.y));
      deepest = std::max(deepest, depth);
    }
  }
  // Boxes may press into each other a little, but never halfway; 1,500 boxes of 0.4 need a disc of radius 9 or so,
  // not a point.
  EXPECT_LT(deepest, 1.f);
  EXPECT_GT(farthest, 8.f);
}

TEST(EcsCrowdSeparation, APairPartsByHowReadilyEachYields) {
  // Expected shares follow the inverse masses: with 0.1 and 0.3 the left box takes a quarter of
  // the 0.1 overlap and goes from -0.3 to -0.325, the right one takes the rest and goes from 0 to
  // 0.075. Two immovable boxes stay overlapped.
  struct Case {
    const char* name;
    float leftInverseMass, rightInverseMass;
    float leftX, rightX;
  };
  // Boxes of 0.4 that overlap by 0.1 along x.
  const std::vector<Case> cases = {{"both movable", kMovableInverseMass, kMovableInverseMass, -0.35f, 0.05f},
                                   {"one immovable", kImmovableInverseMass, kMovableInverseMass, -0.3f, 0.1f},
                                   {"heavier one", 0.1f, 0.3f, -0.325f, 0.075f},
                                   {"both immovable", kImmovableInverseMass, kImmovableInverseMass, -0.3f, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // A single pass with no carry has to clear the whole overlap, so the results can be worked out
    // by hand.
    world.AddSystem<CrowdSeparation>(CrowdSeparation::Options{.passes = 1, .carry = 0.f});
    const Entity left = world.Create();
    world.Add<Translation>(left, {{-0.3f, 0.f, 0.f}});
    world.Add<PhysicsCollider>(left);
    world.Add<PhysicsMass>(left, {c.leftInverseMass});
    const Entity right = world.Instantiate(left);
    // The y offset of 0.05 still leaves 0.35 of overlap along y, so x is the shallower axis and y
    // must not change.
    world.Set<Translation>(right, {{0.f, 0.05f, 0.f}});
    world.Set<PhysicsMass>(right, {c.rightInverseMass});
    world.Update(1.f / 60.f);
    EXPECT_FLOAT_EQ(world.Get<Translation>(left).value.x, c.leftX);
    EXPECT_FLOAT_EQ(world.Get<Translation>(right).value.x, c.rightX);
    EXPECT_EQ(world.Get<Translation>(right).value.y, 0.05f);
  }
}

}  // namespace
}  // namespace engine::ecs
