// The spawner in the battle scene, with the sandbox's rows held back: the monster count, what a crosser takes
// along when it times out, the far check, and directions that never turn into NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "../director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

using engine::Vec3;
using engine::ecs::Entity;

constexpr int kDiagonal = 1;
constexpr int kShielded = 4;

class SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    LoadBattleScene();
    QuietDirector();
    driver->Frames(2);
    spawner = Spawner::Instance.Get();
    ASSERT_NE(spawner, nullptr);
  }
  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  Entity Spawn(Vec3 at, int specialType, int monsterType) {
    spawner->SpawnEnemy("M001", {0, 0}, 4, {0, 1}, 4, 30, 4, at, 20.f, 1.f, 1.f, "0.6|0.3|0.08|0.02", specialType,
                        monsterType, 0);
    // The newest monster is the last one the world lists.
    Entity newest;
    world().Each<EnemyComponent>([&](Entity entity, EnemyComponent&) { newest = entity; });
    return newest;
  }
  static engine::ecs::World& world() { return battle_world::Get(); }
  static void Seconds(drive::Driver& driver, float seconds) { driver.Frames(static_cast<int>(seconds * 60.f) + 1); }

  std::unique_ptr<drive::Driver> driver;
  Spawner* spawner = nullptr;
};

TEST_F(SpawnerTest, ACrosserThatTimesOutLeavesTheCountAndTakesItsShieldAndFlame) {
  const int before = spawner->CurMonsterNumber;
  const Entity crosser = Spawn(HeroManager::POS() + Vec3{-3.f, 2.f, 0.f}, kDiagonal, kShielded);
  EXPECT_EQ(spawner->CurMonsterNumber, before + 1);
  const EnemyComponent enemy = world().Get<EnemyComponent>(crosser);
  ASSERT_TRUE(world().Exists(enemy.shieldEntity));
  ASSERT_TRUE(world().Exists(enemy.burningEntity));

  Seconds(*driver, 10.1f);
  EXPECT_FALSE(world().Exists(crosser));
  EXPECT_FALSE(world().Exists(enemy.shieldEntity));
  EXPECT_FALSE(world().Exists(enemy.burningEntity));
  EXPECT_EQ(spawner->CurMonsterNumber, before);
}

TEST_F(SpawnerTest, TheFarCheckMarksMonstersBeyondTheViewAndSparesFences) {
  const Vec3 hero = HeroManager::POS();
  const Entity far = Spawn(hero + Vec3{30.f, 0.f, 0.f}, 0, 0);
  const Entity near = Spawn(hero + Vec3{3.f, 0.f, 0.f}, 0, 0);
  // The hero's gun must not kill it meanwhile.
  world().Get<EnemyComponent>(near).Hp = world().Get<EnemyComponent>(near).MaxHp = 9999999;
  spawner->SpawnFence(hero + Vec3{0.f, -30.f, -1.f});
  Entity fence;
  world().Each<EnemyComponent>([&](Entity entity, EnemyComponent& each) {
    if (each.IsFence) fence = entity;
  });
  Seconds(*driver, 3.1f);
  // A marked monster dies in the same frame, without a gem.
  EXPECT_FALSE(world().Exists(far));
  EXPECT_FALSE(world().Get<EnemyComponent>(near).DeadBySystem);
  ASSERT_TRUE(world().Exists(fence));
  EXPECT_FALSE(world().Get<EnemyComponent>(fence).DeadBySystem);
}

TEST_F(SpawnerTest, MonstersStartingOnTheHeroKeepFinitePlaces) {
  const Vec3 hero = HeroManager::POS();
  const Entity walker = Spawn(hero, 0, 0);
  const Entity crosser = Spawn(hero, kDiagonal, 0);
  Seconds(*driver, 1.f);
  for (const Entity monster : {walker, crosser}) {
    const Vec3 at = world().Get<engine::ecs::Translation>(monster).value;
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  }
}

}  // namespace
}  // namespace game
