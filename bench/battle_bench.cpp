// A whole battle frame with that many monsters pressing on the hero, who fights with five evolved passive weapons:
// the real battle scene stepped once (scene objects, timers, every battle system, the crowd separation), then the
// world's and the interface's draw lists, without GL. The monsters are too strong to die, so the crowd and the hits
// stay the same size from frame to frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/game.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/spawner.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// The orbiting blades, the aura, the swords, the strikes and the streams: all of them reach the crowd round the
/// hero.
constexpr const char* kEvolved[] = {"W001", "W002", "W003", "W004", "W006"};
constexpr float kStrength = 100'000.f;

void PressCrowd(Spawner& spawner, int crowd) {
  engine::Random random(7);
  for (int i = 0; i < crowd; ++i) {
    // A ring just inside the far check, so that the crowd walks in and presses on the hero.
    const float angle = random.Float(0.f, 6.2831853f);
    const float distance = random.Float(3.f, 8.f);
    spawner.SpawnEnemy("M001", {0, 0}, 4, {0, 1}, 4, 30, 4,
                       {std::cos(angle) * distance, std::sin(angle) * distance, 0.f}, 40.f, 1.f, kStrength, "0|0|0|1",
                       0, 0, 0);
  }
}

void BattleFrame(benchmark::State& state) {
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({}, error);
  if (!driver) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SceneTree::Get().LoadNow("Game");
  // Only this crowd walks the field.
  if (engine::Object* sandbox = engine::scenes::Find("BattleSandbox")) sandbox->Destroy();
  driver->Frames(1);
  HeroManager& heroes = *HeroManager::Instance;
  heroes.InsHero(HeroManager::ChosenHero());
  heroes.InvincibleSwitch = true;
  driver->Frames(1);
  for (const char* id : kEvolved) {
    heroes.HeroWeapons.emplace_back(id, 6, 0);
    PassiveWeapons::Instance->mappingWeaponLv(id, 6);
  }
  PressCrowd(*Spawner::Instance, static_cast<int>(state.range(0)));
  // Long enough for the crowd to close in and for every timed weapon to have fired.
  driver->Seconds(10.f);

  app::Game& game = driver->Game();
  engine::render::DrawList world;
  engine::render::DrawList interface;
  for (auto _ : state) {
    game.Step(false);
    world.Clear();
    interface.Clear();
    engine::ui::DrawWorld(world);
    engine::ui::DrawInterface(interface);
    benchmark::DoNotOptimize(world.Quads().data());
  }
  state.counters["monsters"] = static_cast<double>(Spawner::Instance->CurMonsterNumber);
  battle_world::Reset();
}
BENCHMARK(BattleFrame)->Arg(375)->Arg(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
