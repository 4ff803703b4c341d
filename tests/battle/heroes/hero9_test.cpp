// The sword sage: three swords an attack, the wide fan every fifth, and the skill's harder swords on every attack.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero9.h"

namespace game::testing {
namespace {

constexpr int kSword = 61;

TEST_F(KindTest, ThreeSwordsAnAttackTheSideOnesAFifthOfASecondLaterAtFourTenthsOfARadian) {
  Hero9& hero = Make<Hero9>(9);
  hero.WeaponAttack();
  Frames(1);
  std::vector<WeaponComponent> swords = Weapons(kSword);
  ASSERT_EQ(swords.size(), 1u);
  EXPECT_EQ(swords[0].direction, engine::Vec3(1.f, 0.f, 0.f));
  EXPECT_EQ(swords[0].spd, 5.f);
  EXPECT_EQ(swords[0].dmg, hero.WeaponFinalDmg());
  Seconds(0.2f);
  swords = Weapons(kSword);
  ASSERT_EQ(swords.size(), 3u);
  for (const WeaponComponent& side : {swords[1], swords[2]}) {
    EXPECT_NEAR(side.direction.x, std::cos(0.4f), 1e-5f);
    EXPECT_NEAR(std::fabs(side.direction.y), std::sin(0.4f), 1e-5f);
  }
  // Each lives three quarters of a second.
  Seconds(0.6f);
  EXPECT_EQ(Weapons(kSword).size(), 2u);
  Seconds(0.2f);
  EXPECT_TRUE(Weapons(kSword).empty());
}

TEST_F(KindTest, EveryFifthAttackAddsTheWideFanAndInTheSkillEveryAttackWithHarderSwords) {
  struct Case {
    std::vector<int> skills;
    /// Swords of the fifth attack.
    std::size_t fifth;
  };
  for (const Case& c : {Case{{}, 7u}, Case{{58}, 11u}}) {
    Hero9& hero = Make<Hero9>(9, c.skills);
    for (int attack = 1; attack <= 4; ++attack) {
      hero.WeaponAttack();
      EXPECT_EQ(SeenOver(kSword, 60).size(), 3u) << attack;
    }
    hero.WeaponAttack();
    // The last of the wide fan flies 0.9 s in, for 0.75 s.
    EXPECT_EQ(SeenOver(kSword, 110).size(), c.fifth);

    hero.LaunchSkill();
    hero.WeaponAttack();
    Frames(1);
    EXPECT_EQ(Weapons(kSword).front().dmg, static_cast<int>(1.5f * static_cast<float>(hero.WeaponFinalDmg())));
    EXPECT_EQ(SeenOver(kSword, 110).size(), c.fifth);
    hero.object().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing
