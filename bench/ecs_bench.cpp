// The entity store against plain arrays, and the grid and crowd separation at a full crowd.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/ecs/crowd_separation.h"
#include "engine/ecs/uniform_grid.h"
#include "engine/ecs/world.h"

namespace engine::ecs {
namespace {

// Random(3) starts each benchmark here from the same seed, so a run repeats its layout and timings
// can be compared between builds. The two iteration benchmarks move identical data by the same
// arithmetic, once through a World and once through bare vectors, so the gap between their item
// rates is the cost of the store. Setup stays outside the timed loops, and the moving benchmarks
// carry their positions on from one iteration to the next.
constexpr int kCrowd = 1500;
constexpr float kStep = 1.f / 60.f;

struct Velocity {
  Vec3 value{};
};
struct MonsterTag {};

struct Crowd {
  std::vector<Vec3> positions;
  std::vector<Vec3> velocities;
};

// Positions and velocities share an index: entry i of both belongs to one monster. The square is
// 20 units a side, about 3.75 monsters per square unit.
Crowd RandomCrowd() {
  Random random(3);
  Crowd crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.positions.push_back({random.Float(-10.f, 10.f), random.Float(-10.f, 10.f), 0.f});
    crowd.velocities.push_back({random.Float(-1.f, 1.f), random.Float(-1.f, 1.f), 0.f});
  }
  return crowd;
}

void EcsIterate(benchmark::State& state) {
  const Crowd crowd = RandomCrowd();
  World world;
  for (int i = 0; i < kCrowd; ++i) {
    const Entity entity = world.Create();
    world.Add<Translation>(entity, {crowd.positions[i]});
    world.Add<Velocity>(entity, {crowd.velocities[i]});
    world.Add<MonsterTag>(entity);
  }
  for (auto _ : state) {
    world.Each<Translation, Velocity>(
        [](Translation& translation, const Velocity& velocity) { translation.value += velocity.value * kStep; });
    // Makes the compiler treat the written positions as observed, so it cannot drop or merge the
    // steps.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(EcsIterate);

void ArrayIterate(benchmark::State& state) {
  Crowd crowd = RandomCrowd();
  for (auto _ : state) {
    for (int i = 0; i < kCrowd; ++i) crowd.positions[i] += crowd.velocities[i] * kStep;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(ArrayIterate);

// A hit pass: 200 projectiles each asking for the monsters within a unit.
void GridQuery(benchmark::State& state) {
  Random random(3);
  std::vector<Vec2> monsters;
  for (int i = 0; i < kCrowd; ++i) monsters.push_back({random.Float(-10.f, 10.f), random.Float(-10.f, 10.f)});
  std::vector<Vec2> projectiles;
  for (int i = 0; i < 200; ++i) projectiles.push_back({random.Float(-10.f, 10.f), random.Float(-10.f, 10.f)});
  UniformGrid grid;
  std::vector<int> found;
  for (auto _ : state) {
    // The rebuild is timed along with the queries, since a moving crowd needs a fresh grid each
    // frame.
    grid.Clear();
    for (int i = 0; i < kCrowd; ++i) grid.Insert(i, monsters[i]);
    grid.Build();
    int hits = 0;
    for (const Vec2& projectile : projectiles) {
      // One vector serves all the queries, so its storage can be reused. At this density a unit
      // circle away from the edge covers about 12 monsters (3.75 × π).
      grid.Query(projectile, 1.f, found);
      hits += static_cast<int>(found.size());
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(GridQuery);

// One frame of separation for a crowd that has already gathered round a point.
void CrowdSeparationStep(benchmark::State& state) {
  World world;
  world.AddSystem<CrowdSeparation>();
  Random random(3);
  for (int i = 0; i < kCrowd; ++i) {
    const Entity entity = world.Create();
    world.Add<Translation>(entity, {{random.Float(-8.f, 8.f), random.Float(-8.f, 8.f), 0.f}});
    world.Add<PhysicsCollider>(entity);
    world.Add<PhysicsMass>(entity);
  }
  // Half a second of simulation, 30 steps of 1/60, runs untimed so that the random starting
  // overlaps don't dominate the measurement.
  for (int frame = 0; frame < 30; ++frame) world.Update(kStep);
  for (auto _ : state) world.Update(kStep);
  state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(CrowdSeparationStep);

}  // namespace
}  // namespace engine::ecs
