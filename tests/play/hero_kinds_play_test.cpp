// Every hero kind in the battle scene, run by the driver against the sandbox's monsters: taken to its evolved weapon
// as its cards would take it, the weapon deals damage; the development key launches the skill, which has its effect;
// and once the skill is over, no kind of weapon entity or scene object grows steadily through a stretch of fighting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "../battle/director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/kinds/hero1.h"
#include "battle/heroes/kinds/hero10.h"
#include "battle/heroes/kinds/hero2.h"
#include "battle/heroes/kinds/hero3.h"
#include "battle/heroes/kinds/hero4.h"
#include "battle/heroes/kinds/hero9.h"
#include "battle/heroes/kinds/plane_base.h"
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
HeroManager& Heroes() { return *HeroManager::Instance; }
HeroBase& Hero() { return *Heroes().HeroBaseProxy; }

int WeaponEntities(const std::function<bool(const WeaponComponent&)>& which) {
  int count = 0;
  World().Each<WeaponComponent>([&](WeaponComponent& weapon) { count += which(weapon) ? 1 : 0; });
  return count;
}

// What each kind's skill is seen to do while it runs. Hits fill the skill's energy too, so it may have launched
// before the key: each check holds whenever the skill runs.
bool HalvesTheCooldown() { return Heroes().TotalMana() == 0.5f * Hero1::LevelCooldown(6); }
bool ChargesAsATank() { return Heroes().TankSwitch && static_cast<Hero2&>(Hero()).IsCharging(); }
bool RingsTheHeroWithEveryDrone() {
  const Hero3& hero = static_cast<Hero3&>(Hero());
  for (int number = 1; number <= 12; ++number) {
    const PlaneBase* drone = hero.Plane(number);
    if (!drone || !drone->IsRoundAttack() || !drone->object().ActiveSelf()) return false;
  }
  return true;
}
bool WhirlsWhileTheScytheRests() { return !Heroes().FireSwitch && static_cast<Hero4&>(Hero()).WhirlStrikes() > 0; }
bool ScattersRounds() {
  return WeaponEntities([](const WeaponComponent& w) { return w.weaponId == 114 && !w.carrier; }) > 0;
}
bool ThrowsBottles() {
  return WeaponEntities([](const WeaponComponent& w) { return w.weaponKind == 105; }) > 0;
}
bool BoltsFallRoundTheHero() {
  return WeaponEntities([](const WeaponComponent& w) { return w.isSkillWeapon && w.weaponKind == 999; }) > 0;
}
bool ABeamBurnsAlongTheStick() {
  return WeaponEntities([](const WeaponComponent& w) { return w.weaponId == 107 && w.weaponLv == 0; }) > 0;
}
bool APulseSwellsRoundTheHero() {
  return WeaponEntities([](const WeaponComponent& w) { return w.weaponKind == 334 && w.range > 0.f; }) > 0;
}
bool EveryThrowAddsTheWideFan() {
  return Hero().isSkilling && WeaponEntities([](const WeaponComponent& w) { return w.weaponId == 61; }) > 6;
}
bool TheGuardTakesMostOfAHitAndGivesItBack() {
  static bool guarded = false;
  if (static_cast<Hero10&>(Hero()).IsPsrState()) guarded = Hero().ReduceHit(100) == 30;
  return guarded && WeaponEntities([](const WeaponComponent& w) { return w.weaponId == 1010 && w.range == 1.3f; }) > 0;
}
/// The hero's speed just before its skill.
float speedBefore = 0.f;

bool TheDrifterRunsTwiceAsFast() { return Hero().Energying() && Hero().Speed() == 2.f * speedBefore; }
bool ASwordFieldLiesWhereTheHeroStood() {
  return WeaponEntities([](const WeaponComponent& w) { return w.weaponId == 1012 && w.range == 2.f; }) > 0;
}

struct Kind {
  int hero;
  /// The skill's effect, looked for over its first eight seconds (a guard gives back only when it ends).
  bool (*skill)();
  const char* name;
};

// One row a kind.
const Kind kKinds[] = {
    {1, HalvesTheCooldown, "Hero1"},
    {2, ChargesAsATank, "Hero2"},
    {3, RingsTheHeroWithEveryDrone, "Hero3"},
    {4, WhirlsWhileTheScytheRests, "Hero4"},
    {5, ThrowsBottles, "Hero5"},
    {6, BoltsFallRoundTheHero, "Hero6"},
    {7, ABeamBurnsAlongTheStick, "Hero7"},
    {8, APulseSwellsRoundTheHero, "Hero8"},
    {9, EveryThrowAddsTheWideFan, "Hero9"},
    {10, TheGuardTakesMostOfAHitAndGivesItBack, "Hero10"},
    {11, TheDrifterRunsTwiceAsFast, "Hero11"},
    {12, ASwordFieldLiesWhereTheHeroStood, "Hero12"},
    {14, ScattersRounds, "Hero14"},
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
    QuietInterface();
    QuietDirector();
    // A crowd that comes close from every side, small enough to count.
    SendSandboxRows(0.f).crowdLimit = 60;
    driver->Frames(1);
    ASSERT_NE(HeroManager::Instance, nullptr);
    ASSERT_EQ(Hero().ID(), GetParam().hero);
    // The crowd's touches would end the run before it is over.
    Hero().WUDITEST = true;
  }
  void TearDown() override {
    driver.reset();
    engine::game_time::SetScale(1.f);
    platform::preferences::SetInt("HERO", HeroManager::kDefaultHero);
    ForgetGuides();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Shot(const std::string& what) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(driver->Run(std::string("shot ") + keep + "/" + GetParam().name + "-" + what + ".png").ok);
    }
  }
  /// Health the monsters lose over that many seconds, a monster gone counting as one point.
  int DamageOver(float seconds) {
    std::map<engine::ecs::Entity, int> before = Health();
    int lost = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
      driver->Frames(1);
      const std::map<engine::ecs::Entity, int> now = Health();
      for (const auto& [monster, hp] : before) {
        const auto still = now.find(monster);
        lost += still == now.end() ? 1 : std::max(hp - still->second, 0);
      }
      before = now;
    }
    return lost;
  }
  static std::map<engine::ecs::Entity, int> Health() {
    std::map<engine::ecs::Entity, int> health;
    World().Each<EnemyComponent>(
        [&](engine::ecs::Entity monster, EnemyComponent& enemy) { health[monster] = enemy.Hp; });
    return health;
  }
  /// How many there are now of each kind: weapon entities by their number, scene objects by name. A weapon entity
  /// with a lifetime ends by itself, however many a volley leaves in flight, and is not counted.
  static std::map<std::string, int> Census() {
    std::map<std::string, int> counts;
    World().Each<WeaponComponent>([&](engine::ecs::Entity entity, WeaponComponent& weapon) {
      if (!World().Has<Lifetime>(entity)) ++counts[fmt::format("weapon {}", weapon.weaponId)];
    });
    for (const auto& object : engine::scenes::AllObjects(true)) {
      std::string name = object->Name();
      if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
      ++counts[name];
    }
    return counts;
  }
  /// The kinds that grew over each stretch between three censuses, and by more than a handful in all: a weapon or
  /// an effect that never ends grows with every shot, where the crowd's coming and going rises and falls.
  static std::vector<std::string> PilingUp(const std::vector<std::map<std::string, int>>& censuses) {
    std::vector<std::string> piling;
    for (const auto& [kind, last] : censuses.back()) {
      std::vector<int> counts;
      for (const auto& census : censuses) counts.push_back(census.contains(kind) ? census.at(kind) : 0);
      bool grew = true;
      for (std::size_t i = 1; i < counts.size(); ++i) grew = grew && counts[i] > counts[i - 1];
      if (grew && last - counts.front() > kHandful)
        piling.push_back(fmt::format("{}: {}", kind, fmt::join(counts, " -> ")));
    }
    return piling;
  }
  static constexpr int kHandful = 6;

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(HeroKindsPlayTest, TheEvolvedWeaponHurtsTheSkillWorksAndNothingPilesUp) {
  // Card by card, as the level-up cards raise it, each card with its level-up.
  LvupItem& weapon = Heroes().HeroWeapons.front();
  while (weapon.Lv < 6) {
    PassiveWeapons::Instance->mappingWeaponLv(weapon.WeaponID, ++weapon.Lv);
    Hero().LvUp();
  }
  EXPECT_EQ(Hero().WeaponLv(), 6);
  EXPECT_GT(DamageOver(8.f), 0);
  Shot("evolved");

  speedBefore = Hero().Speed();
  ASSERT_TRUE(driver->Run("key H").ok);
  ASSERT_TRUE(driver->Run("key H").ok);
  ASSERT_TRUE(Hero().Energying());
  bool effect = false;
  for (int frame = 0; frame < 60 * 8 && !effect; ++frame) {
    driver->Frames(1);
    effect = GetParam().skill();
  }
  EXPECT_TRUE(effect);
  Shot("skill");

  // The longest skill lasts 15 s; then the fight settles into its usual crowd.
  driver->Frames(60 * 20);
  std::vector<std::map<std::string, int>> censuses;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) driver->Frames(60 * 15);
    censuses.push_back(Census());
  }
  EXPECT_EQ(PilingUp(censuses), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroKindsPlayTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace game
