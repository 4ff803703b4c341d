// The sharpshooter's rifle: bursts by level within its reach, and the scatter rounds of its skill.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero14.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

TEST_F(KindTest, TheBurstRifleFiresOneBulletALevelWithinReachAndOneEveryTwelfthFromLevelSix) {
  Hero14& hero = Make<Hero14>(14);
  Enemy({5.f, 0.f});
  hero.ChangeWeaponLv(3);
  hero.WeaponAttack();
  Seconds(0.5f);
  EXPECT_TRUE(Weapons(114).empty());
  Enemy({20.f, 0.f});
  Enemy({2.f, 2.f});
  hero.WeaponAttack();
  Frames(1);
  EXPECT_EQ(Weapons(114).size(), 1u);
  Seconds(0.16f);
  EXPECT_EQ(Weapons(114).size(), 2u);
  Seconds(0.16f);
  EXPECT_EQ(Weapons(114).size(), 3u);
  hero.ChangeWeaponLv(6);
  EXPECT_EQ(hero.FireNum(), 1);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.12f);
}

TEST_F(KindTest, ScatterRoundsComeOnlyInTheSkillEightWithTheCardDiagonalsFirst) {
  Hero14& hero = Make<Hero14>(14, {63, 64});
  hero.ChangeWeaponLv(6);
  hero.InsBomb({0.f, 0.f, 0.f});
  Frames(2);
  EXPECT_TRUE(Weapons(114).empty());
  hero.LaunchSkill();
  // A chance of 31 in 100 each: enough hits make a burst certain for the fixed seed.
  for (int hit = 0; hit < 40 && Weapons(114).empty(); ++hit) {
    hero.InsBomb({0.f, 0.f, 0.f});
    Frames(1);
  }
  Frames(1);
  std::vector<WeaponComponent> rounds = Weapons(114);
  ASSERT_GE(rounds.size(), 8u);
  rounds.resize(8);
  const float diagonal = std::sqrt(0.5f);
  EXPECT_NEAR(rounds[0].direction.x, -diagonal, 1e-5f);
  EXPECT_NEAR(rounds[0].direction.y, diagonal, 1e-5f);
  EXPECT_NEAR(rounds[4].direction.y, 1.f, 1e-5f);
  for (const WeaponComponent& round : rounds) {
    EXPECT_EQ(round.dmg, hero.WeaponFiveDmg());
    EXPECT_FALSE(round.carrier);
    EXPECT_FALSE(round.desSelfWhenTouch);
  }
}

}  // namespace
}  // namespace game::testing
