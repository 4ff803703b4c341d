// The default hero in the battle scene, run by the driver with the director's first monsters: steered by the keyboard's
// stick it walks, its gun fires at the monsters that come near, and the development keys launch its skill and make
// it invincible.
#include <gtest/gtest.h>
#include <algorithm>

#include <cstdlib>

#include "../battle/director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

class HeroPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    LoadBattleScene();
    // No cards to pick: without the hub and its clock the hero levels up on the spot, and the sandbox's rows stand
    // in for the director's.
    QuietInterface();
    QuietDirector();
    SendSandboxRows(0.f);
    driver->Frames(1);
    // The battle scene makes the hero, its bars and the stick; the director sends the first monsters.
    ASSERT_NE(HeroManager::Instance, nullptr);
    ASSERT_NE(HeroManager::Instance->HeroObject.Get(), nullptr);
  }
  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(driver->Run(std::string("shot ") + keep + "/" + name + ".png").ok);
    }
  }
  static int Shots(int weaponKind) {
    int count = 0;
    battle_world::Get().Each<WeaponComponent>(
        [&](WeaponComponent& weapon) { count += weapon.weaponId == 105 && weapon.weaponKind == weaponKind; });
    return count;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(HeroPlayTest, TheStickWalksTheHeroAndItsGunFiresAtTheMonstersThatComeNear) {
  const engine::Vec3 start = HeroManager::POS();
  ASSERT_TRUE(driver->Run("stick 1 0").ok);
  ASSERT_TRUE(driver->Run("wait 1").ok);
  ASSERT_TRUE(driver->Run("stick 0 0").ok);
  EXPECT_GT(HeroManager::POS().x, start.x + 1.f);

  int bolts = 0;
  for (int second = 0; second < 8 && bolts == 0; ++second) {
    driver->Frames(60);
    bolts = Shots(999);
  }
  EXPECT_GT(bolts, 0);
  Shot("hero-fires");
}

TEST_F(HeroPlayTest, DevelopmentKeysLaunchTheSkillAndToggleInvincibility) {
  HeroBase& hero = *HeroManager::Instance->HeroBaseProxy;
  ASSERT_TRUE(driver->Run("key H").ok);
  ASSERT_TRUE(driver->Run("key H").ok);
  EXPECT_TRUE(hero.Energying());
  // The bottles fly to their points and break there: over the throw some are always in the air.
  int flying = 0;
  for (int frame = 0; frame < 60; ++frame) {
    driver->Frames(1);
    flying = std::max(flying, Shots(105));
  }
  EXPECT_GT(flying, 0);
  Shot("hero-skill");

  // The crowd's touches may hold the hero's damage lock, so the switch itself is read.
  ASSERT_TRUE(driver->Run("key I").ok);
  EXPECT_TRUE(hero.WUDITEST);
  EXPECT_FALSE(hero.HpChange(100));
  ASSERT_TRUE(driver->Run("key I").ok);
  EXPECT_FALSE(hero.WUDITEST);
}

}  // namespace
}  // namespace game
