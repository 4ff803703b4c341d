// A whole battle frame of the entity world with that many monsters pressing on the hero: every battle system, the
// crowd separation and the sprite renderer's draw list, without GL.
#include <benchmark/benchmark.h>

#include <cmath>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/sprite_records.h"
#include "battle/entities/systems/battle_systems.h"
#include "battle/entities/systems/sprite_sheet_renderer.h"
#include "engine/core/random.h"
#include "engine/ecs/physics.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/draw_list.h"

namespace game {
namespace {

constexpr float kStep = 1.f / 60.f;

void BattleFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  engine::ecs::World world;
  SpriteSheetRenderer& renderer = AddBattleSystems(world);
  renderer.SetView(SpriteSheetRenderer::View{});
  engine::Random random(7);
  const SheetAnimation walk{.frames = 4, .row = 0, .columns = 32, .rows = 32, .scaleX = 0.5f, .scaleY = 0.5f};
  for (int i = 0; i < crowd; ++i) {
    const engine::ecs::Entity monster = world.Create();
    // A ring just beyond the view, so that the crowd walks in and presses on the hero at the origin.
    const float angle = random.Float(0.f, 6.2831853f);
    const float distance = random.Float(4.f, 9.f);
    world.Add(monster, engine::ecs::Translation{{std::cos(angle) * distance, std::sin(angle) * distance, 1.f}});
    world.Add(monster, EnemyTag{});
    world.Add(monster, EnemyComponent{.MaxHp = 30, .Hp = 30, .attackArea = 0.3f});
    world.Add(monster, EnemyFxComponent{.fxSpd = 1.f, .oriSize = 0.5f});
    world.Add(monster, MoveForward{.speed = 40.f});
    world.Add(monster, engine::ecs::PhysicsCollider{});
    world.Add(monster, engine::ecs::PhysicsMass{});
    world.Add(monster, walk.Record());
  }
  // Long enough for the crowd to close in.
  for (int frame = 0; frame < 600; ++frame) world.Update(kStep);
  engine::render::DrawList list;
  for (auto _ : state) {
    world.Update(kStep);
    list.Clear();
    renderer.AddTo(list);
    benchmark::DoNotOptimize(list.Quads().data());
  }
}
BENCHMARK(BattleFrame)->Arg(375)->Arg(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
