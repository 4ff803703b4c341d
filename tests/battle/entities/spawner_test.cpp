// The spawner in the battle scene, with the sandbox's rows held back: the monster count, what a crosser takes
// along when it times out, the far check, directions that never turn into NaN, and the start of a fresh and of a
// resumed battle.
#include <gtest/gtest.h>

#include <cmath>

#include "../director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"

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
    battle_world::Reset();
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

TEST_F(SpawnerTest, StrengthScalesHealthAndDamageAMonstersDamageRoundsUpAndTheCountHasACap) {
  // Health 10 and damage 3 at strength 1.5: damage 2.25, up to 3 for a monster and down to 2 for an elite.
  spawner->SpawnEnemy("M001", {0, 0}, 4, {0, 1}, 4, 10, 3, {2.f, 0.f, 0.f}, 20.f, 1.f, 1.5f, "1", 0, 0, 0);
  spawner->SpawnElite("M001", {-2.f, 0.f, 0.f}, 20.f, 10, 3, "1", 1.5f);
  std::vector<EnemyComponent> made;
  world().Each<EnemyComponent>([&](EnemyComponent& enemy) { made.push_back(enemy); });
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].Hp, 15);
  EXPECT_EQ(made[0].Damage, 3);
  EXPECT_TRUE(made[1].isElite);
  EXPECT_EQ(made[1].Hp, 15);
  EXPECT_EQ(made[1].Damage, 2);

  // The last monster under the cap comes; the next does not, and the count stays.
  spawner->CurMonsterNumber = Spawner::kMonsterCap - 1;
  const Entity last = Spawn({3.f, 3.f, 0.f}, 0, 0);
  EXPECT_EQ(spawner->CurMonsterNumber, Spawner::kMonsterCap);
  EXPECT_EQ(Spawn({3.f, 3.f, 0.f}, 0, 0), last);
  EXPECT_EQ(spawner->CurMonsterNumber, Spawner::kMonsterCap);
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

TEST_F(SpawnerTest, TheFenceSparingClearLeavesTheWallsAndTheFullClearTakesThemToo) {
  const Entity monster = Spawn(HeroManager::POS() + Vec3{2.f, 0.f, 0.f}, 0, 0);
  spawner->SpawnFence(HeroManager::POS() + Vec3{0.f, 3.f, -1.f});
  const auto fences = [&] {
    int count = 0;
    world().Each<EnemyComponent>([&](EnemyComponent& enemy) { count += enemy.IsFence; });
    return count;
  };
  spawner->ClearAllEnemiesWithoutFence();
  driver->Frames(1);
  EXPECT_FALSE(world().Exists(monster));
  EXPECT_EQ(fences(), 1);
  spawner->ClearAllEnemies();
  driver->Frames(1);
  EXPECT_EQ(fences(), 0);
}

TEST_F(SpawnerTest, ATrapDriftsDownWithItsFirstLookAndLeavesItsSecondWhereItEnds) {
  spawner->SpawnTrap(2, {1.f, 4.f, 0.f});
  engine::Object* first = engine::scenes::Find("Trap2");
  ASSERT_NE(first, nullptr);
  Seconds(*driver, 5.f);
  // Two units a second, carried by the entity.
  EXPECT_NEAR(first->transform().Position().y, 4.f - 2.f * 5.f, 0.1f);
  Seconds(*driver, 5.f);
  EXPECT_EQ(engine::scenes::Find("Trap2"), nullptr);
  const engine::Object* second = engine::scenes::Find("Trap2_2");
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->transform().Position().y, 4.f - 2.f * 10.f, 0.1f);
  int traps = 0;
  world().Each<TrapTag>([&](TrapTag&) { ++traps; });
  EXPECT_EQ(traps, 0);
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

/// The battle scene started with or without a snapshot to resume.
class BattleStartTest : public ::testing::Test {
 protected:
  void Start(std::string_view snapshotWeapons) {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    // A battle starts in a fresh world, as the last one's end leaves it.
    battle_world::Reset();
    GlabolData::CurMapKind = 1;
    GlabolData::RefreshData();
    if (!snapshotWeapons.empty()) {
      ReconnectionData::SetValue(ReconnectEnum::ReConnect, 1);
      ReconnectionData::SetValueString(ReconnectEnum::ReRWeapons, snapshotWeapons);
    }
    LoadBattleScene();
    driver->Frames(1);
    QuietDirector();
  }
  void TearDown() override {
    ReconnectionData::CancleReconnect();
    battle_world::Reset();
    driver.reset();
    GlabolData::RefreshData();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  static engine::ecs::World& world() { return battle_world::Get(); }
  static int Count(int weaponId) {
    int count = 0;
    world().Each<WeaponComponent>([&](const WeaponComponent& weapon) { count += weapon.weaponId == weaponId; });
    return count;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(BattleStartTest, AFreshBattleLaysTwentySevenGemsRoundTheHero) {
  Start("");
  const Vec3 hero = HeroManager::POS();
  int small = 0, next = 0;
  world().Each<ExpTag, engine::ecs::Translation>([&](const ExpTag& gem, const engine::ecs::Translation& place) {
    small += gem.ExpValue == Spawner::mappingExp(1);
    next += gem.ExpValue == Spawner::mappingExp(2);
    const float away = engine::Distance(engine::XY(place.value), engine::XY(hero));
    EXPECT_TRUE(away >= 1.f && away <= 2.f) << away;
    EXPECT_EQ(place.value.z, 5.f);
  });
  EXPECT_EQ(small, 19);
  EXPECT_EQ(next, 8);
}

TEST_F(BattleStartTest, AResumeKeepsOnlyKnownPiecesAtSoundLevelsAndTimesTheWeaponsWithItsBuffs) {
  // Unknown ids and levels outside 1 to 6 (buffs 1 to 5) are dropped; the attack-speed buff is back before the
  // timers start, so the swords come every 4 s instead of every 8 s.
  Start("W001-6-120:W099-2-0:W004-7-0:W006-0-0:W003-1-5:J001-9-0:F009-5-0:F011-6-0:F777-1-0:F001-3-0:");
  const HeroManager& heroes = *HeroManager::Instance;
  std::vector<std::pair<std::string, int>> weapons, buffs;
  for (const LvupItem& item : heroes.HeroWeapons) weapons.emplace_back(item.WeaponID, item.Lv);
  for (const LvupItem& item : heroes.HeroBuffs) buffs.emplace_back(item.WeaponID, item.Lv);
  EXPECT_EQ(weapons, (std::vector<std::pair<std::string, int>>{{"W001", 6}, {"W003", 1}}));
  EXPECT_EQ(buffs, (std::vector<std::pair<std::string, int>>{{"F009", 5}, {"F001", 3}}));
  EXPECT_EQ(GlabolData::MagnetLv, 0);
  EXPECT_EQ(GlabolData::BulletScale, 3);
  EXPECT_EQ(Count(1), 7);
  // No starting gems in a resumed battle.
  int gems = 0;
  world().Each<ExpTag>([&](const ExpTag&) { ++gems; });
  EXPECT_EQ(gems, 0);

  driver->Frames(static_cast<int>(5.2f * 60.f));
  EXPECT_EQ(Count(3), 2);
}

}  // namespace
}  // namespace game
