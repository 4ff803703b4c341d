// What the tests of a loaded battle scene do with its director: still it, so that only the monsters a test makes
// walk the field, or send the sandbox's rows of every monster kind on top of its gentle first rows. And a fixture
// that runs the battle scene through the driver, its interface kept.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/director/battle_sandbox.h"
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"

namespace game {

/// Loads the battle scene as a player who has had the first battle's tutorial, so that no tip pauses it.
inline void LoadBattleScene() {
  PlayerData::NoviceGuide["guide_control"] = 1;
  engine::SceneTree::Get().LoadNow("Game");
}

inline void QuietDirector() {
  LevelManager& director = *LevelManager::Instance;
  // Its clock goes by name; hidden, its batch routine stops. It stays, for the code that asks it about the battle.
  director.CancelAll();
  director.object().SetActive(false);
  // The first row's batch came as the battle began.
  engine::ecs::World& world = battle_world::Get();
  world.Each<EnemyComponent>([&](engine::ecs::Entity monster, EnemyComponent&) { world.Destroy(monster); });
}

/// Takes the interface hub away before its first frame: it would drop a magnet, and every level-up would wait for
/// a card to be picked. Without it the hero levels up on the spot.
inline void QuietInterface() {
  if (engine::Object* hub = engine::scenes::Find("UIManager")) hub->Destroy();
}

/// The sandbox's rows round the battle's own hero; `walkRadius` 0 keeps the hero standing.
inline BattleSandbox& SendSandboxRows(float walkRadius) {
  // The sandbox hands the hero manager its hero when it is made, so it must be given the battle's own first.
  const engine::Ref<engine::Object> hero = HeroManager::Instance->HeroObject;
  BattleSandbox& sandbox = engine::Object::Create("BattleSandbox").Add<BattleSandbox>();
  sandbox.hero = hero;
  HeroManager::Instance->HeroObject = hero;
  sandbox.walkRadius = walkRadius;
  return sandbox;
}

/// The guides are class-wide: a game that follows in the same process is a new player again.
inline void ForgetGuides() {
  for (const auto& [guide, done] : std::vector(PlayerData::NoviceGuide.begin(), PlayerData::NoviceGuide.end())) {
    PlayerData::NoviceGuide[guide] = 0;
  }
}

/// The battle scene of the first story level run by the driver, with its interface; a test ends with no error
/// reported.
class BattleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    battle_world::Reset();
    GlabolData::CurMapKind = 1;
    GlabolData::CurMapID = 1;
  }
  void TearDown() override {
    driver.reset();
    engine::game_time::SetScale(1.f);
    battle_world::Reset();
    GlabolData::CurMapKind = 1;
    ForgetGuides();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// Loads the battle; a `still` director sends nothing and leaves the field to the test.
  void Start(bool still) {
    LoadBattleScene();
    if (still) QuietDirector();
    driver->Frames(1);
    ASSERT_TRUE(LevelManager::Instance && HeroManager::Instance && Spawner::Instance);
  }

  std::unique_ptr<drive::Driver> driver;
};

}  // namespace game
