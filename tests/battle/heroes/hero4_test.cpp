// The reaver's scythe: its reach by level, the cooldown each card shortens, the strong third swing and the whirl.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero4.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

TEST_F(KindTest, TheScytheReachesFurtherWithEachLevelAndEachCardShortensItsCooldown) {
  struct Case {
    int level;
    float reach;
    float whirl;
  };
  for (const Case& c : {Case{1, 1.25f, 1.f}, Case{6, 2.1f, 1.85f}}) {
    EXPECT_FLOAT_EQ(Hero4::SweepReach(c.level), c.reach) << c.level;
    EXPECT_FLOAT_EQ(Hero4::WhirlReach(c.level, false), c.whirl) << c.level;
  }
  EXPECT_FLOAT_EQ(Hero4::WhirlReach(1, true), 1.1f);
  Hero4& hero = Make<Hero4>(4);
  const float first = heroes->TotalMana();
  for (int level = 2; level <= 4; ++level) hero.ChangeWeaponLv(level);
  EXPECT_NEAR(heroes->TotalMana(), first * 0.83f * 0.83f * 0.83f, 1e-5f);
}

TEST_F(KindTest, WithItsCardEveryThirdSwingSweepsTwiceAndTheWhirlStrikesFortySevenTimes) {
  Hero4& hero = Make<Hero4>(4, {48});
  std::vector<int> sweeps;
  for (int swing = 0; swing < 4; ++swing) {
    hero.WeaponAttack();
    // Both sweeps of a strong swing fall within 0.35 s; each sweep's reach lasts 0.1 s.
    std::set<Entity> seen;
    for (int frame = 0; frame < 30; ++frame) {
      Frames(1);
      World().Each<WeaponComponent>([&](Entity entity, WeaponComponent& weapon) {
        if (weapon.weaponId == 104) seen.insert(entity);
      });
    }
    sweeps.push_back(static_cast<int>(seen.size()));
  }
  EXPECT_EQ(sweeps, (std::vector<int>{1, 1, 2, 1}));
  hero.LaunchSkill();
  EXPECT_FALSE(heroes->FireSwitch);
  Seconds(5.5f);
  EXPECT_EQ(hero.WhirlStrikes(), 47);
  hero.SkillFinish();
  EXPECT_TRUE(heroes->FireSwitch);
}

}  // namespace
}  // namespace game::testing
