// Making the hero: statistics from the tables and the player's totals, the gear and talent skills, the chosen hero,
// and the main weapon's cooldown with the changes that the battle makes to its length.
#include <gtest/gtest.h>

#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_fixture.h"
#include "platform/preferences/preferences.h"

namespace game::testing {
namespace {

struct SkillCase {
  const char* name;
  std::vector<int> skills;
  float crit, critDmg, cooldown, speed;
  int skillCost, doubleSword;
};

// The default hero's row: crit 5, crit damage "1.5", speed "12", energy 30; its gun's cooldown "1.0".
const SkillCase kSkillCases[] = {
    {"none", {}, 5.f, 1.5f, 1.f, 12.f, 30, 0},
    {"two crit gears", {2010, 2018}, 15.f, 1.5f, 1.f, 12.f, 30, 0},
    {"crit damage gear", {2013}, 5.f, 2.f, 1.f, 12.f, 30, 0},
    {"two cooldown gears compound", {2001, 2014}, 5.f, 1.5f, 0.81f, 12.f, 30, 0},
    {"two speed gears compound", {2003, 2015}, 5.f, 1.5f, 1.f, 14.52f, 30, 0},
    {"cheaper skill", {2021}, 5.f, 1.5f, 1.f, 12.f, 27, 0},
    {"the later level of a pair wins", {21, 20}, 5.f, 1.5f, 1.f, 12.f, 30, 1},
    {"ids that mean nothing here", {17, 32, 60, 1000}, 5.f, 1.5f, 1.f, 12.f, 30, 0},
};

TEST_F(HeroTest, StatisticsComeFromTheTablesAndTheSkills) {
  for (const SkillCase& c : kSkillCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const HeroBase& hero = MakeHero(5, c.skills);
    EXPECT_FLOAT_EQ(heroes->Crit, c.crit);
    EXPECT_FLOAT_EQ(heroes->CritDmg, c.critDmg);
    EXPECT_FLOAT_EQ(heroes->TotalMana(), c.cooldown);
    EXPECT_FLOAT_EQ(hero.Speed(), c.speed);
    EXPECT_EQ(hero.SkillCost(), c.skillCost);
    EXPECT_EQ(heroes->AbilityDoubleSworld, c.doubleSword);
    EXPECT_EQ(heroes->SkillWeaponId, "S005");
    ASSERT_EQ(heroes->HeroWeapons.size(), 1u);
    EXPECT_EQ(heroes->HeroWeapons[0].WeaponID, "J005");
    TearDown();
  }
}

TEST_F(HeroTest, ThePlayersTotalsStandInForTheTableUnlessZero) {
  PlayerData::HP = 0;
  PlayerData::ATK = 250;
  const HeroBase& hero = MakeHero(5);
  EXPECT_EQ(hero.MaxHp(), 540);
  EXPECT_EQ(hero.Dmg(), 250);
}

TEST_F(HeroTest, APreferenceThatNamesNoHeroGivesTheDefaultHero) {
  EXPECT_EQ(HeroManager::ChosenHero(), 5);
  // 13 is the table's filler row, which has no figure.
  for (const int stored : {0, 77, -3, 13}) {
    platform::preferences::SetInt("HERO", stored);
    EXPECT_EQ(HeroManager::ChosenHero(), 5) << stored;
  }
}

TEST_F(HeroTest, TheHaloAndTheFortPenaltyUseTheSetUpHero) {
  PlayerData::ATK = 100;
  const HeroBase& hero = MakeHero(5, {8, 9, 24});
  EXPECT_EQ(heroes->AbilityHalo, 2);
  int haloDamage = -1;
  World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
    if (weapon.isHaloAttack) haloDamage = weapon.dmg;
  });
  EXPECT_EQ(haloDamage, 150);
  // 30 % of the set-up speed off at once.
  EXPECT_FLOAT_EQ(hero.Speed(), 12.f - 0.3f * 12.f);
}

/// Counts the shots of the main weapon.
class CountingHero : public HeroBase {
 public:
  void WeaponAttack() override { ++shots; }
  int shots = 0;
};

class CooldownTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hero = &engine::Object::Create("Hero").Add<CountingHero>();
    heroes->HeroBaseProxy = hero;
  }
  CountingHero* hero = nullptr;
};

TEST_F(CooldownTest, TheGunFiresAtTheEndOfEachCooldownAndNeverWhilePaused) {
  heroes->SetTotalMana(1.5f);
  heroes->mpUp();
  Seconds(1.4f);
  EXPECT_EQ(hero->shots, 0);
  Seconds(0.2f);
  EXPECT_EQ(hero->shots, 1);
  engine::game_time::SetScale(0.f);
  Seconds(5.f);
  EXPECT_EQ(hero->shots, 1);
  engine::game_time::SetScale(1.f);
  heroes->FireSwitch = false;
  Seconds(1.5f);
  EXPECT_EQ(hero->shots, 1);
  heroes->FireSwitch = true;
  Seconds(1.5f);
  EXPECT_EQ(hero->shots, 2);
}

TEST_F(CooldownTest, ACooldownThatGrowsMeanwhileStillFiresAtItsEnd) {
  heroes->SetTotalMana(1.f);
  heroes->mpCanAddUp();
  Seconds(0.5f);
  heroes->SetTotalMana(2.f);
  Seconds(0.6f);
  EXPECT_EQ(hero->shots, 1);
  // The next one runs the new length.
  Seconds(1.8f);
  EXPECT_EQ(hero->shots, 1);
  Seconds(0.3f);
  EXPECT_EQ(hero->shots, 2);
}

TEST_F(CooldownTest, FixedCutsStopAtTheFloorAndShareCutsCompound) {
  heroes->SetTotalMana(0.3f);
  heroes->ShortenTotalMana(0.1f);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.2f);
  heroes->ShortenTotalMana(0.5f);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), HeroManager::kShortestCooldown);
  heroes->CutTotalMana(0.5f);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.01f);
  // Below the floor already: a fixed cut leaves it, and never raises it.
  heroes->ShortenTotalMana(0.1f);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.01f);
}

}  // namespace
}  // namespace game::testing
