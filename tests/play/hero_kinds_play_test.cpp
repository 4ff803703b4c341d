// Every hero kind in the battle scene among the sandbox's monsters: taken to its evolved weapon as its cards would
// take it, its weapon kills, its skill does what it says, and nothing it makes piles up over a stretch of fighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "../battle/director/battle_scene_director.h"
#include "battle/director/game_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero10.h"
#include "battle/heroes/kinds/hero9.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

engine::ecs::World& World() { return battle_world::Get(); }
HeroBase& Hero() { return *HeroManager::Instance->HeroBaseProxy; }

/// Weapon entities in the world now that `match` picks.
int Weapons(const std::function<bool(const WeaponComponent&)>& match) {
  int count = 0;
  World().Each<WeaponComponent>([&](const WeaponComponent& weapon) { count += match(weapon) ? 1 : 0; });
  return count;
}

// --- What each kind's skill does, seen in the world while it runs ---

bool BoltsFallRoundTheHero() {
  return Weapons([](const WeaponComponent& w) { return w.isSkillWeapon && w.weaponKind == 999; }) > 0;
}
bool ABeamBurnsAlongTheStick() {
  return Weapons([](const WeaponComponent& w) { return w.weaponId == 107 && w.weaponLv == 0; }) > 0;
}
bool APulseSwellsRoundTheHero() {
  return Weapons([](const WeaponComponent& w) { return w.weaponKind == 334 && w.range > 0.f; }) > 0;
}
bool EveryThrowAddsTheWideFan() {
  return Hero().isSkilling && Weapons([](const WeaponComponent& w) { return w.weaponId == 61; }) > 6;
}
bool TheGuardTakesMostOfAHitAndGivesItBack() {
  static bool guarded = false;
  if (static_cast<Hero10&>(Hero()).IsPsrState()) guarded = Hero().ReduceHit(100) == 30;
  return guarded && Weapons([](const WeaponComponent& w) { return w.weaponId == 1010 && w.range == 1.3f; }) > 0;
}
/// The hero's speed just before its skill.
float speedBefore = 0.f;

bool TheDrifterRunsTwiceAsFast() { return Hero().Energying() && Hero().Speed() == 2.f * speedBefore; }
bool ASwordFieldLiesWhereTheHeroStood() {
  return Weapons([](const WeaponComponent& w) { return w.weaponId == 1012 && w.range == 2.f; }) > 0;
}

struct Kind {
  int hero;
  bool (*skillSeen)();
};

const Kind kKinds[] = {
    {6, &BoltsFallRoundTheHero},
    {7, &ABeamBurnsAlongTheStick},
    {8, &APulseSwellsRoundTheHero},
    {9, &EveryThrowAddsTheWideFan},
    {10, &TheGuardTakesMostOfAHitAndGivesItBack},
    {11, &TheDrifterRunsTwiceAsFast},
    {12, &ASwordFieldLiesWhereTheHeroStood},
};

class HeroKindsPlayTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    platform::preferences::SetInt("HERO", GetParam().hero);
    LoadBattleScene();
    // Without the hub the hero levels up on the spot and never waits on a card; the sandbox's rows stand in for
    // the director's.
    QuietInterface();
    QuietDirector();
    SendSandboxRows(0.f);
    driver->Frames(1);
    ASSERT_EQ(Hero().ID(), GetParam().hero);
  }
  void TearDown() override {
    driver.reset();
    engine::game_time::SetScale(1.f);
    ForgetGuides();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// The hero weapon's cards, one level after another, as the level-up panel plays them.
  static void Evolve() {
    LvupItem& weapon = HeroManager::Instance->HeroWeapons.front();
    while (weapon.Lv < 6) PassiveWeapons::Instance->mappingWeaponLv(weapon.WeaponID, ++weapon.Lv);
  }
  /// The most weapon entities and scene objects seen over that many seconds.
  std::pair<int, int> Busiest(int seconds) {
    std::pair<int, int> most{};
    for (int frame = 0; frame < 60 * seconds; ++frame) {
      driver->Frames(1);
      most.first = std::max(most.first, World().Count<WeaponComponent>());
      most.second = std::max(most.second, static_cast<int>(engine::scenes::AllObjects(true).size()));
    }
    return most;
  }
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(driver->Run(fmt::format("shot {}/hero{}-{}.png", keep, GetParam().hero, name)).ok);
    }
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(HeroKindsPlayTest, TheEvolvedWeaponKillsTheSkillActsAndNothingPilesUp) {
  Evolve();
  EXPECT_EQ(Hero().WeaponLv(), 6);
  // A step towards the monsters on the right, aiming there.
  ASSERT_TRUE(driver->Run("stick 1 0").ok);
  ASSERT_TRUE(driver->Run("wait 1").ok);
  ASSERT_TRUE(driver->Run("stick 0 0").ok);
  const int killsBefore = GameManager::Instance->enemyDeadNum;
  const std::pair<int, int> warm = Busiest(5);
  EXPECT_GT(GameManager::Instance->enemyDeadNum, killsBefore);
  Shot("weapon");

  speedBefore = Hero().Speed();
  ASSERT_TRUE(driver->Run("key H").ok);
  ASSERT_TRUE(driver->Run("key H").ok);
  ASSERT_TRUE(Hero().Energying());
  bool seen = false;
  for (int frame = 0; frame < 60 * 8 && !seen; ++frame) {
    driver->Frames(1);
    seen = GetParam().skillSeen();
    if (frame == 45) Shot("skill");
  }
  EXPECT_TRUE(seen);

  // Past the skill, a stretch of fighting as long again leaves not much more behind than the first: what has a
  // life of its own (the laser hero's shots fly on for 12 s) may outlast a stretch, but nothing stays for good.
  Busiest(6);
  const std::pair<int, int> later = Busiest(5);
  EXPECT_LE(later.first, warm.first * 2 + 20);
  EXPECT_LE(later.second, warm.second * 2 + 40);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroKindsPlayTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return fmt::format("Hero{}", info.param.hero);
                         });

}  // namespace
}  // namespace game
