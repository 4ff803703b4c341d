// The battle scene with every passive weapon, raised by the development key: monsters die, leave corpses and drop
// gems within a few seconds, at the first level and at the evolved one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "../battle/director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

class PassiveWeaponsPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(PassiveWeaponsPlayTest, MonstersDieAndDropGemsUnderEveryWeapon) {
  const int level = GetParam();
  engine::TakeErrors();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({}, error);
  ASSERT_TRUE(driver) << error;
  LoadBattleScene();
  driver->Frames(1);
  // The sandbox's rows of every monster kind on top of the director's, at the battle's own hero standing still.
  SendSandboxRows(0.f);
  driver->Frames(1);
  for (int i = 0; i < level; ++i) ASSERT_TRUE(driver->Run("key P").ok);
  engine::ecs::World& world = battle_world::Get();
  const int startingGems = world.Count<ExpTag>();
  int corpses = 0;
  int mostGems = startingGems;
  int weaponKinds = 0;
  for (int second = 0; second < 10; ++second) {
    driver->Frames(60);
    corpses += world.Count<AniTag>();
    mostGems = std::max(mostGems, world.Count<ExpTag>());
    std::set<int> kinds;
    world.Each<WeaponComponent>([&](const WeaponComponent& weapon) { kinds.insert(weapon.weaponId); });
    weaponKinds = std::max(weaponKinds, static_cast<int>(kinds.size()));
    if (const char* keep = std::getenv("HORDEFALL_SHOTS"); keep && second == 2) {
      EXPECT_TRUE(driver->Run(fmt::format("shot {}/weapons-{}-early.png", keep, level)).ok);
    }
  }
  if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
    EXPECT_TRUE(driver->Run(fmt::format("shot {}/weapons-{}.png", keep, level)).ok);
  }
  EXPECT_GT(corpses, 0);
  int passiveDamage = 0;
  for (const LvupItem& item : HeroManager::Instance->HeroWeapons) {
    if (item.WeaponID.starts_with('W')) passiveDamage += item.TotalDmg;
  }
  EXPECT_GT(passiveDamage, 0);
  EXPECT_GT(mostGems, startingGems);
  // The blades, the aura and the timed weapons that have fired by now.
  EXPECT_GE(weaponKinds, 5);
  // The world outlives the scene: the next battle must not meet these weapons.
  battle_world::Reset();
  driver.reset();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PassiveWeaponsPlayTest, ::testing::Values(1, 6));

}  // namespace
}  // namespace game
