// The battle scene run by the driver with the sandbox's rows beside the director's: monsters arrive, chase the hero
// and crowd round it without collapsing onto one point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "../battle/director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

TEST(BattleSandboxPlayTest, MonstersChaseTheHeroAndCrowdRoundItSpreadOut) {
  engine::TakeErrors();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({}, error);
  ASSERT_TRUE(driver) << error;
  LoadBattleScene();
  driver->Frames(1);
  // The director's first rows come slowly; the sandbox sends rows of every kind on top of them as the hero walks.
  SendSandboxRows(2.f);
  driver->Frames(60 * 8);
  if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
    EXPECT_TRUE(driver->Run(std::string("shot ") + keep + "/battle.png").ok);
  }

  std::vector<engine::Vec2> monsters;
  battle_world::Get().Each<engine::ecs::Translation, engine::ecs::With<EnemyTag, MoveForward>>(
      [&](engine::ecs::Translation& place) { monsters.push_back(engine::XY(place.value)); });
  ASSERT_GE(monsters.size(), 50u);
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  int near = 0;
  int stacked = 0;
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    if (engine::Distance(monsters[i], hero) < 2.5f) ++near;
    for (std::size_t j = i + 1; j < monsters.size(); ++j) {
      if (engine::Distance(monsters[i], monsters[j]) < 0.05f) ++stacked;
    }
  }
  // They have come in to the hero, and they stand side by side rather than on one another.
  EXPECT_GE(near, 20);
  EXPECT_LE(stacked, static_cast<int>(monsters.size()) / 20);
  float farthest = 0.f;
  for (const engine::Vec2& monster : monsters) farthest = std::max(farthest, engine::Distance(monster, hero));
  EXPECT_GT(farthest, 1.f);
  driver.reset();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

}  // namespace
}  // namespace game
