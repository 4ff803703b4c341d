// The battle scene run by the driver with the sandbox walking the hero: the starting gems, a burst of gems, a magnet
// that pulls in the rest and a meat that heals, and the hazards that bosses throw on the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../battle/director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

void Shot(drive::Driver& driver, const std::string& name) {
  if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
    EXPECT_TRUE(driver.Run(std::string("shot ") + keep + "/" + name + ".png").ok);
  }
}

TEST(PickupsPlayTest, GemsAreCollectedAndExperienceRisesAndAMagnetPullsInTheRest) {
  engine::TakeErrors();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({}, error);
  ASSERT_TRUE(driver) << error;
  battle_world::Reset();
  LoadBattleScene();
  // Only the gems this test makes, and no monsters to drop more; without the hub the hero levels up on the spot.
  QuietInterface();
  QuietDirector();
  driver->Frames(1);
  HeroManager* manager = HeroManager::Instance.Get();
  Spawner* spawner = Spawner::Instance.Get();
  ASSERT_TRUE(manager && spawner);
  ASSERT_TRUE(manager->HeroBaseProxy);
  HeroBase& hero = *manager->HeroBaseProxy;
  engine::ecs::World& world = battle_world::Get();
  const int laid = world.Count<ExpTag>();
  EXPECT_EQ(laid, Spawner::kStartingGems);

  // The hero walks round through the gems laid round it, by the stick.
  driver->Seconds(0.4f);
  Shot(*driver, "gems");
  for (const char* push : {"stick 1 0", "stick 0 1", "stick -1 0", "stick -1 0", "stick 0 -1", "stick 0 -1",
                           "stick 1 0", "stick 1 0", "stick 0 1"}) {
    ASSERT_TRUE(driver->Run(push).ok);
    driver->Seconds(0.55f);
  }
  ASSERT_TRUE(driver->Run("stick 0 0").ok);
  const int afterWalk = hero.CurExp() + hero.CurLv() * 1000;
  EXPECT_LT(world.Count<ExpTag>(), laid);
  EXPECT_GT(afterWalk, 0);

  // A burst far off stays on the field until a magnet pulls every gem in.
  const engine::Vec3 at = HeroManager::POS();
  spawner->InsExpStone(at + engine::Vec3{3.5f, 0.f, 0.f}, 120);
  spawner->SpawnMeat(at.x - 1.f, at.y + 2.f, 0.f);
  spawner->InsBoss1Bullet(at + engine::Vec3{-3.f, 3.f, 0.f}, {}, 0, 1);
  spawner->InsBoss1Bullet(at + engine::Vec3{-3.f, 3.f, 0.f}, {}, 1, 1);
  spawner->InsBoss1Bullet(at + engine::Vec3{-3.f, 3.f, 0.f}, {}, 2, 1);
  spawner->InsBoss5Bullet(at + engine::Vec3{3.f, -3.f, 0.f}, 1);
  driver->Seconds(0.3f);
  Shot(*driver, "burst");
  const engine::Vec3 now = HeroManager::POS();
  spawner->SpawnMagnet(now.x, now.y, 0.f);
  driver->Seconds(0.2f);
  Shot(*driver, "magnet");
  driver->Seconds(5.f);
  Shot(*driver, "pulled");
  EXPECT_EQ(world.Count<ExpTag>(), 0);
  EXPECT_GT(hero.CurExp() + hero.CurLv() * 1000, afterWalk);
  EXPECT_GE(hero.CurLv(), 1);
  driver.reset();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

}  // namespace
}  // namespace game
