// A whole battle frame with that many monsters pressing on the hero and five evolved passive weapons cutting into
// them: the real battle scene with its spawner, weapons and hero, every behaviour and battle system, the crowd
// separation and the draw lists of the field and the interface, without GL.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ecs/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_monster_attribute.h"
#include "foundation/utility/vosk_algo.h"

namespace game {
namespace {

/// Orbiting blades, the aura, strikes, the flame stream and tornadoes: the ones that meet a crowd every frame.
constexpr const char* kEvolved[] = {"W001", "W002", "W004", "W006", "W009"};
constexpr int kEvolvedLv = 6;
/// Enough that the weapons wear nobody down while the frames are timed: the crowd stays at its number.
constexpr int kEndlessHp = 100'000'000;

engine::Vec2 CellOf(const std::string& key) {
  const std::vector<float> parts = VoskAlgo::GetFloatListFromString(key);
  return {parts.empty() ? 0.f : parts[0], parts.size() < 2 ? 0.f : parts[1]};
}

/// The battle scene as a player past the first tutorial meets it, with its own hero standing still at the middle of
/// the view, the director stilled and no interface hub: a level-up goes through on the spot instead of pausing for
/// a card, and the hero cannot fall, so every timed frame is a running battle.
std::unique_ptr<drive::Driver> OpenBattle(std::string& error) {
  engine::TakeErrors();
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({}, error);
  if (!driver) return nullptr;
  PlayerData::NoviceGuide["guide_control"] = 1;
  engine::SceneTree::Get().LoadNow("Game");
  if (!LevelManager::Instance || !PassiveWeapons::Instance || !Spawner::Instance) {
    error = "the battle scene lacks its director, spawner or passive weapons";
    return nullptr;
  }
  LevelManager& director = *LevelManager::Instance;
  director.CancelAll();
  director.object().SetActive(false);
  if (engine::Object* hub = engine::scenes::Find("UIManager")) hub->Destroy();
  driver->Frames(2);
  HeroManager* heroes = HeroManager::Instance.Get();
  if (!heroes || !heroes->HeroBaseProxy) {
    error = "the battle scene made no hero";
    return nullptr;
  }
  heroes->InvincibleSwitch = true;
  // Whatever the battle's start sent goes, so that only the timed crowd is on the field.
  Spawner::Instance->ClearAllEnemies();
  driver->Frames(1);
  return driver;
}

void Arm() {
  for (const char* id : kEvolved) {
    HeroManager::Instance->HeroWeapons.emplace_back(id, kEvolvedLv, 0);
    PassiveWeapons::Instance->mappingWeaponLv(id, kEvolvedLv);
  }
}

/// A ring of the table's monster kinds round the hero, inside the far check's reach, walking in, until the field
/// holds `crowd`: a crowd that large packs out past the far check, which takes its outer rim, so it is refilled as
/// the director would.
void SendCrowd(int crowd, engine::Random& random) {
  const auto& monsters = Template::static_monster_attribute::Tables;
  const engine::Vec3 hero = HeroManager::POS();
  for (int i = Spawner::Instance->CurMonsterNumber; i < crowd; ++i) {
    const auto& row = *(monsters.begin() + i % monsters.Count());
    const float angle = random.Float(0.f, 6.2831853f);
    const float distance = random.Float(1.5f, 8.f);
    const engine::Vec3 at{hero.x + std::cos(angle) * distance, hero.y + std::sin(angle) * distance, 0.f};
    // Ordinary walkers: the special kinds would dash, cross or explode and change the crowd as it is timed.
    Spawner::Instance->SpawnEnemy(row.CharacterId, CellOf(row.MoveKey), row.MoveLen, CellOf(row.DeadKey), row.DeadLen,
                                  kEndlessHp, row.Dph, at, 20.f, engine::TryParseFloat(row.Scale).value_or(1.f), 1.f,
                                  row.Drop, 0, 0, 0);
  }
}

/// The armed battle with the benchmark's crowd closed in on the hero; null, with the benchmark skipped, when the
/// battle cannot be opened.
std::unique_ptr<drive::Driver> CrowdedBattle(benchmark::State& state, int crowd, engine::Random& random) {
  std::string error;
  std::unique_ptr<drive::Driver> driver = OpenBattle(error);
  if (!driver) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  Arm();
  SendCrowd(crowd, random);
  // Long enough for the crowd to close in and for every timed weapon to have fired.
  driver->Seconds(12.f);
  return driver;
}

void BattleFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  engine::Random random(7);
  std::unique_ptr<drive::Driver> driver = CrowdedBattle(state, crowd, random);
  if (!driver) return;
  engine::render::DrawList field;
  engine::render::DrawList screen;
  for (auto _ : state) {
    SendCrowd(crowd, random);
    driver->Frames(1);
    field.Clear();
    screen.Clear();
    engine::ui::DrawWorld(field);
    engine::ui::DrawInterface(screen);
    benchmark::DoNotOptimize(field.Quads().data());
    benchmark::DoNotOptimize(screen.Quads().data());
  }
  // What the last frame held: the crowd, the weapon entities that reach, and the digits of the hits they landed.
  engine::ecs::World& world = battle_world::Get();
  int weapons = 0;
  world.Each<WeaponComponent>([&](const WeaponComponent& weapon) { weapons += weapon.range > 0.f; });
  state.counters["monsters"] = Spawner::Instance->CurMonsterNumber;
  state.counters["weapons"] = weapons;
  state.counters["digits"] = world.Count<TextTag>();
  if (engine::ErrorCount() > 0) state.SkipWithError("the battle logged an engine error");
  battle_world::Reset();
}
BENCHMARK(BattleFrame)->Arg(375)->Arg(1500)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// The same battle frame drawn through GL at 540x960 and waited for, as a shown window presents it: the whole frame a
/// player sees with that many monsters on the screen, against the 16.7 ms of 60 frames a second.
void BattleFrameDrawn(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  engine::Random random(7);
  std::unique_ptr<drive::Driver> driver = CrowdedBattle(state, crowd, random);
  if (!driver) return;
  for (auto _ : state) {
    SendCrowd(crowd, random);
    driver->Game().Step(true);
    // Reading the picture back waits for GL's work, as a shown window's present does.
    benchmark::DoNotOptimize(driver->Game().Window().ReadPixels().pixels.data());
  }
  state.counters["monsters"] = Spawner::Instance->CurMonsterNumber;
  if (engine::ErrorCount() > 0) state.SkipWithError("the battle logged an engine error");
  battle_world::Reset();
}
BENCHMARK(BattleFrameDrawn)->Arg(500)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
