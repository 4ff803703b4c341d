// The passive weapons in the battle scene: blades replaced at each level, an aura added at each, strikes on the first
// enemies in order, and flame streams whose shot chains each end with their own stream.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/weapons/passive_weapons.h"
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

/// The battle scene with its own hero standing still, no monster rows, and no weapon timer running.
class PassiveWeaponsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    LoadBattleScene();
    driver->Frames(1);
    QuietDirector();
    weapons = PassiveWeapons::Instance.Get();
    ASSERT_NE(weapons, nullptr);
    weapons->CancelAll();
    driver->Frames(1);
  }
  void TearDown() override {
    // The world outlives the scene: the next battle must not meet these weapons.
    battle_world::Reset();
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  static engine::ecs::World& World() { return battle_world::Get(); }
  static int Count(int weaponId) {
    int count = 0;
    World().Each<WeaponComponent>([&](const WeaponComponent& weapon) { count += weapon.weaponId == weaponId; });
    return count;
  }
  static void Hold(const char* id, int lv) { HeroManager::Instance->HeroWeapons.emplace_back(id, lv, 0); }
  void Seconds(float seconds) { driver->Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

  std::unique_ptr<drive::Driver> driver;
  PassiveWeapons* weapons = nullptr;
};

TEST_F(PassiveWeaponsTest, EachBladeLevelReplacesTheBladesSpreadEvenly) {
  weapons->mappingWeaponLv("W001", 1);
  std::vector<float> offsets;
  World().Each<WeaponComponent>([&](const WeaponComponent& weapon) {
    if (weapon.weaponId == 1) offsets.push_back(weapon.offset);
  });
  EXPECT_EQ(offsets, (std::vector<float>{0.f, 22.f}));
  weapons->mappingWeaponLv("W001", 2);
  weapons->mappingWeaponLv("W001", 6);
  driver->Frames(1);
  EXPECT_EQ(Count(1), 7);
}

TEST_F(PassiveWeaponsTest, EachAuraLevelAddsAWiderAuraAndTheEvolvedRingReplacesTheFirst) {
  std::vector<float> ranges;
  for (int lv = 1; lv <= 6; ++lv) {
    weapons->mappingWeaponLv("W002", lv);
    std::vector<float> now;
    std::vector<int> numbers;
    World().Each<WeaponComponent>([&](const WeaponComponent& weapon) {
      if (!weapon.IsNearAttack) return;
      now.push_back(weapon.range);
      numbers.push_back(weapon.weaponId);
    });
    ASSERT_EQ(now.size(), static_cast<std::size_t>(lv));
    ranges.push_back(now.back());
    // Only the first aura is credited to the aura; the ones added later carry no weapon's number.
    std::vector<int> expectedNumbers(static_cast<std::size_t>(lv), 0);
    expectedNumbers.front() = 2;
    EXPECT_EQ(numbers, expectedNumbers) << lv;
    if (lv == 3) {
      EXPECT_FLOAT_EQ(engine::scenes::Find("FX_Range_1")->transform().LossyScale().x, 1.5f);
    }
  }
  const std::vector<float> expected{0.75f, 0.9f, 1.05f, 1.2f, 1.35f, 1.76f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(ranges[i], expected[i]) << i + 1;
  Seconds(0.1f);
  EXPECT_EQ(engine::scenes::Find("FX_Range_1"), nullptr);
  EXPECT_FLOAT_EQ(engine::scenes::Find("FX_Range_2")->transform().LossyScale().x, 1.6f);
}

TEST_F(PassiveWeaponsTest, StrikesFallOnTheFirstEnemiesNearTheHeroInOrderAMomentLater) {
  engine::ecs::World& world = World();
  const Vec3 hero = HeroManager::POS();
  std::vector<Vec3> places{hero + Vec3{3.f, 0.f, 1.f}, hero + Vec3{0.f, 1.f, 1.f}, hero + Vec3{0.5f, 0.f, 1.f},
                           hero + Vec3{9.f, 0.f, 1.f}};
  for (const Vec3 at : places) {
    const auto enemy = world.Create();
    world.Add(enemy, EnemyTag{});
    world.Add(enemy, engine::ecs::Translation{at});
  }
  Hold("W004", 2);
  weapons->insW004();
  Seconds(0.6f);
  EXPECT_EQ(Count(4), 0);
  Seconds(0.15f);
  std::vector<Vec3> struck;
  world.Each<engine::ecs::Translation, WeaponComponent>(
      [&](const engine::ecs::Translation& at, const WeaponComponent& w) {
        if (w.weaponId == 4) struck.push_back(at.value);
      });
  EXPECT_EQ(struck, (std::vector<Vec3>{places[0], places[1]}));
}

TEST_F(PassiveWeaponsTest, AStreamsShotsEndWithItsOwnStreamWhenALaterFiringRefillsTheList) {
  Hold("W006", 1);
  weapons->insW006();
  Seconds(1.f);
  // One stream's shots in the air: one every 0.05 s, each living 0.3 s.
  const int oneStream = Count(6);
  ASSERT_GE(oneStream, 5);
  weapons->insW006();
  // The first stream goes 3.8 s after its firing and the second 1 s later: in between only the second shoots,
  // and the first stream's chain must not take over the second.
  Seconds(3.3f);
  EXPECT_NEAR(Count(6), oneStream, 1);
  Seconds(1.f);
  EXPECT_EQ(Count(6), 0);
}

}  // namespace
}  // namespace game
