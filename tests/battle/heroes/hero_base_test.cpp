// The hero actor's health, damage lock, revive and fort.
#include <gtest/gtest.h>

#include "battle/heroes/hero_fixture.h"
#include "engine/scene/object.h"

namespace game::testing {
namespace {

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
  Seconds(0.3f);
  // Hits on a hero that is down do nothing, and must leave no lock behind.
  EXPECT_FALSE(hero.HpChange(10));
  heroes->ReviveHero();
  EXPECT_EQ(hero.CurHp(), 405);
  EXPECT_TRUE(heroes->InvincibleSwitch);
  Seconds(5.9f);
  EXPECT_TRUE(heroes->InvincibleSwitch);
  Seconds(0.2f);
  EXPECT_FALSE(heroes->InvincibleSwitch);
  heroes->BeHit(100);
  EXPECT_LT(hero.CurHp(), 405);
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
  hero.OnMove();
  EXPECT_FALSE(hero.StateFort());
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.9f);
}

TEST_F(HeroTest, TheCorridorsWallHoldsTheHeroOnceTheFrameEnds) {
  HeroBase& hero = MakeHero(5);
  hero.specialMoveMode = 2;
  heroes->SyncPos2({-3.4f, 1.f, -1.f});
  hero.OnMove();
  Frames(1);
  EXPECT_EQ(HeroManager::POS().x, -3.f);
  EXPECT_EQ(HeroManager::POS().y, 1.f);
}

TEST_F(HeroTest, ExperienceLevelsOnceACallAndDropsTheSurplus) {
  HeroBase& hero = MakeHero(5);
  ASSERT_EQ(hero.NextLvExp(), 10);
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
  hero.AddEnergy();
  EXPECT_EQ(hero.Energy(), 30);
  Seconds(10.1f);
  EXPECT_FALSE(hero.Energying());
  EXPECT_EQ(hero.Energy(), 0);
}

}  // namespace
}  // namespace game::testing
