// The battle scene run by the driver with the battle's own hero in the sandbox's stand-in's place, standing still:
// with the sandbox's rows of monsters, or with none.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/director/battle_sandbox.h"
#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace game::testing {

class BattleScene {
 public:
  explicit BattleScene(bool withMonsters) {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    EXPECT_TRUE(driver) << error;
    if (!driver) return;
    engine::SceneTree::Get().LoadNow("Game");
    driver->Frames(1);
    BattleSandbox* sandbox = engine::scenes::FindBehaviour<BattleSandbox>();
    EXPECT_NE(sandbox, nullptr);
    if (!sandbox) return;
    if (engine::Object* standIn = sandbox->hero.Get()) standIn->Destroy();
    // The weapons' damage follows the hero's attack, so the battle's own hero is made.
    HeroManager::Instance->InsHero(HeroManager::ChosenHero());
    if (withMonsters) {
      sandbox->hero = HeroManager::Instance->HeroObject;
      sandbox->walkRadius = 0.f;
    } else {
      sandbox->object().Destroy();
    }
    driver->Frames(1);
  }
  ~BattleScene() {
    // The world outlives the scene: the next battle must not meet these weapons.
    battle_world::Reset();
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  BattleScene(const BattleScene&) = delete;
  BattleScene& operator=(const BattleScene&) = delete;

  std::unique_ptr<drive::Driver> driver;
};

}  // namespace game::testing
