// The hero actor's health, damage lock, revive and fort.
#include <gtest/gtest.h>

#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace game::testing {
namespace {

// The 72 lost is 100 less a tenth for the armor, which leaves 90, less a further fifth for a
// ReductionDmg of 2. The total after the last hit is two such losses, so the refused hit in
// between took nothing.
TEST_F(HeroTest, OneHitIn0Point2SecondsAndTheReductionsInOrder) {
  HeroBase& hero = MakeHero(5);
  GlabolData::ReductionDmg = 2;
  hero.armor = 0.1f;
  EXPECT_TRUE(hero.HpChange(100));
  EXPECT_EQ(hero.CurHp(), 540 - 72);
  EXPECT_FALSE(hero.HpChange(100));
  Seconds(0.25f);
  EXPECT_TRUE(hero.HpChange(100));
  EXPECT_EQ(hero.CurHp(), 540 - 144);
}

TEST_F(HeroTest, ARevivedHeroCanBeHurtAgain) {
  HeroBase& hero = MakeHero(5, {2006, 2019});
  ASSERT_TRUE(hero.HpChange(100000));
  EXPECT_EQ(hero.CurHp(), 0);
  // Outlasts the 0.2 s lock of the killing hit, so that the refusal below comes from the hero
  // being down and not from that lock.
  Seconds(0.3f);
  // Hits on a hero that is down do nothing, and must leave no lock behind.
  EXPECT_FALSE(hero.HpChange(10));
  heroes->ReviveHero();
  // Three quarters of the 540 health. The two waits below bracket the end of the invincibility at
  // 6 s.
  EXPECT_EQ(hero.CurHp(), 405);
  EXPECT_TRUE(heroes->InvincibleSwitch);
  Seconds(5.9f);
  EXPECT_TRUE(heroes->InvincibleSwitch);
  Seconds(0.2f);
  EXPECT_FALSE(heroes->InvincibleSwitch);
  heroes->BeHit(100);
  EXPECT_LT(hero.CurHp(), 405);
}

TEST_F(HeroTest, HitsThroughBeHitTakeTheTalentsShareAndAStoneHitPetrifiesEvenInTheLock) {
  struct Case {
    const char* name;
    std::vector<int> skills;
    bool paused, invincible, petrifying, locked;
    int loss;
    bool stone;
  };
  const Case cases[] = {
      {"the talent takes 10 % off", {43}, false, false, false, false, 90, false},
      {"paused: nothing at all", {}, true, false, true, false, 0, false},
      {"invincible: neither hurt nor stone", {}, false, true, true, false, 0, false},
      {"a stone hit in the lock still petrifies", {}, false, false, true, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    HeroBase& hero = MakeHero(5, c.skills);
    // One point of damage starts the lock. The health is read after it, so this point does not
    // count towards the loss.
    if (c.locked) hero.HpChange(1);
    const int before = hero.CurHp();
    heroes->InvincibleSwitch = c.invincible;
    if (c.paused) engine::game_time::SetScale(0.f);
    heroes->BeHit(100, c.petrifying);
    // The clock must run again before the wait below, in which a petrified hero gets its movement
    // back.
    engine::game_time::SetScale(1.f);
    EXPECT_EQ(before - hero.CurHp(), c.loss);
    EXPECT_EQ(heroes->MoveSwitch, !c.stone);
    EXPECT_EQ(heroes->FireSwitch, !c.stone);
    Seconds(2.1f);
    EXPECT_TRUE(heroes->MoveSwitch);
    TearDown();
  }
}

TEST_F(HeroTest, MeatHealsHalfAndTheFoodTalentsStackFromThere) {
  struct Case {
    const char* name;
    std::vector<int> skills;
    int first, second;
    // The shares add up before they are applied to 540: 50 % + 5 % for the first meat + 2 x 10 %
    // for the gear = 75 %, or 405, and the second meat makes it 80 %, or 432. The speed of 1.15 is
    // three stacks of 5 %: the talent's own and one for each meat.
    float speed;
  };
  // Of 540 health, from 1 each time.
  const Case cases[] = {
      {"plain meat, whatever the gear", {2004, 2016}, 270, 270, 12.f},
      {"the food talent adds 5 % a meat", {18}, 297, 324, 12.f},
      {"and its gear 10 % each", {18, 2004, 2016}, 405, 432, 12.f},
      {"the speed talent adds a stack a meat to its own", {19}, 270, 270, 12.f * 1.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    HeroBase& hero = MakeHero(5, c.skills);
    int healed[2] = {};
    for (int& amount : healed) {
      hero.HpChange(hero.CurHp() - 1);
      heroes->MeatAdd(engine::Object::Create("meat"));
      amount = hero.CurHp() - 1;
      // Lets the damage lock run out, or the next round's hit would be refused and the health
      // would not return to 1.
      Seconds(0.7f);
    }
    EXPECT_NEAR(healed[0], c.first, 1);
    EXPECT_NEAR(healed[1], c.second, 1);
    EXPECT_FLOAT_EQ(hero.Speed(), c.speed);
    TearDown();
  }
}

TEST_F(HeroTest, RegenerationHealsItsShareEveryTenSecondsOnceTheBuffIsTaken) {
  HeroBase& hero = MakeHero(5);
  hero.HpChange(539);
  Seconds(10.1f);
  EXPECT_EQ(hero.CurHp(), 1);
  // Set on a hero already made: the buff has to work from the middle of a battle. The waits add up
  // to 20.1 s, so a beat at 20 s falls within the second.
  GlabolData::HpRegen = 1;
  Seconds(10.f);
  // 3 % of 540.
  EXPECT_EQ(hero.CurHp(), 1 + 16);
}

TEST_F(HeroTest, AHitStartsTenHealsOneASecondThatGrowToATenthOfTheHealth) {
  HeroBase& hero = MakeHero(5, {28});
  ASSERT_TRUE(hero.HpChange(500));
  // Ten heals fit in 9.5 s only because the first comes well before a full second has passed.
  Seconds(9.5f);
  // int(step x 540 x 0.01) for the steps 2, 3, ..., 10, 10.
  EXPECT_EQ(hero.CurHp(), 40 + 10 + 16 + 21 + 27 + 32 + 37 + 43 + 48 + 54 + 54);
  // The total stays at 382, so no eleventh heal follows.
  Seconds(3.f);
  EXPECT_EQ(hero.CurHp(), 382);
}

TEST_F(HeroTest, TheWalkingBombFallsEveryStretchOfSpeedAndBurstsHalfASecondLater) {
  HeroBase& hero = MakeHero(5, {31});
  const auto bombs = [] {
    int count = 0;
    World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
      count += weapon.weaponId == 999 && weapon.range == 1.f && weapon.dmg == 60 ? 1 : 0;
    });
    return count;
  };
  // 500 / 2 = 250 at level 2, gathered 12 a step.
  for (int step = 0; step < 20; ++step) hero.OnMove();
  // Longer than the fuse: had the 20 steps, 240 in all, dropped a bomb, its burst would show by
  // now.
  Seconds(0.6f);
  EXPECT_EQ(bombs(), 0);
  // The 21st step brings the sum to 252, past 250, and the bomb falls.
  hero.OnMove();
  Frames(1);
  EXPECT_EQ(bombs(), 0);
  Seconds(0.5f);
  EXPECT_EQ(bombs(), 1);
}

TEST_F(HeroTest, LeavingTheFortKeepsTheUpgradesTakenInIt) {
  HeroBase& hero = MakeHero(5, {25});
  ASSERT_FLOAT_EQ(heroes->TotalMana(), 1.f);
  hero.OnIdle();
  Seconds(3.1f);
  ASSERT_TRUE(hero.StateFort());
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.7f);
  GlabolData::BulletCDLevel(1);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.63f);
  // Leaving takes back only the fort's factor: 0.63 / 0.7 = 0.9. Restoring the cooldown from
  // before the fort would give 1 and lose the upgrade.
  hero.OnMove();
  EXPECT_FALSE(hero.StateFort());
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.9f);
}

TEST_F(HeroTest, TheCorridorsWallHoldsTheHeroOnceTheFrameEnds) {
  HeroBase& hero = MakeHero(5);
  hero.specialMoveMode = 2;
  // Starts 0.4 units beyond the wall at x = -3. Only x is pulled back; y stays as it was.
  heroes->SyncPos2({-3.4f, 1.f, -1.f});
  hero.OnMove();
  Frames(1);
  EXPECT_EQ(HeroManager::POS().x, -3.f);
  EXPECT_EQ(HeroManager::POS().y, 1.f);
}

TEST_F(HeroTest, ExperienceLevelsOnceACallAndDropsTheSurplus) {
  HeroBase& hero = MakeHero(5);
  ASSERT_EQ(hero.NextLvExp(), 10);
  // Two points over the 10 needed; they are lost, not carried into the next level.
  hero.AddExp(12);
  EXPECT_EQ(hero.CurLv(), 1);
  EXPECT_EQ(hero.CurExp(), 0);
  EXPECT_EQ(hero.NextLvExp(), 12 + 3);
}

TEST_F(HeroTest, FullEnergyLaunchesTheSkillWhichRunsItsTimeThenEmpties) {
  HeroBase& hero = MakeHero(5);
  for (int i = 0; i < 29; ++i) hero.AddEnergy();
  EXPECT_FALSE(hero.Energying());
  hero.AddEnergy();
  EXPECT_TRUE(hero.Energying());
  // Energy gained while the skill runs is not added, so the count stays at 30.
  hero.AddEnergy();
  EXPECT_EQ(hero.Energy(), 30);
  Seconds(10.1f);
  EXPECT_FALSE(hero.Energying());
  EXPECT_EQ(hero.Energy(), 0);
}

}  // namespace
}  // namespace game::testing
