// One hit pass of 200 weapon entities against a crowd of 1,500 monsters, with the grid and with the plain double
// loop over every weapon. The weapons deal no damage here, so that every frame tests the same reaches.
#include <benchmark/benchmark.h>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/systems/enemy_checker_system.h"
#include "engine/core/random.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"

namespace game {
namespace {

constexpr int kCrowd = 1500;
constexpr int kWeapons = 200;

void HitPass(benchmark::State& state, bool grid) {
  engine::ecs::World world;
  world.AddSystem<EnemyCheckerSystem>().useGrid = grid;
  engine::Random random(7);
  // The crowd and the weapons over the view and a little beyond, as in a busy fight.
  for (int i = 0; i < kCrowd; ++i) {
    const engine::ecs::Entity monster = world.Create();
    world.Add(monster, engine::ecs::Translation{{random.Float(-4.f, 4.f), random.Float(-7.f, 7.f), 1.f}});
    world.Add(monster, EnemyTag{});
    world.Add(monster, EnemyComponent{.MaxHp = 30, .Hp = 30, .attackArea = 0.3f});
    world.Add(monster, EnemyFxComponent{});
    world.Add(monster, SpawnerText{});
  }
  for (int i = 0; i < kWeapons; ++i) {
    const engine::ecs::Entity weapon = world.Create();
    world.Add(weapon, engine::ecs::Translation{{random.Float(-4.f, 4.f), random.Float(-7.f, 7.f), 0.f}});
    world.Add(weapon, WeaponComponent{.weaponId = 1 + i % 16, .range = random.Float(0.25f, 1.8f), .self = weapon});
  }
  for (auto _ : state) world.Update(1.f / 60.f);
}
BENCHMARK_CAPTURE(HitPass, grid, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HitPass, plain, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
