// The warden: the guard's share off each hit, what it keeps given back as healing and three release blasts, and
// each level card's fifth off the cooldown.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero10.h"

namespace game::testing {
namespace {

constexpr int kBlast = 1010;

TEST_F(KindTest, TheGuardKeepsWhatGetsThroughToHealHalfAsMuchAgainAndReleaseItFivefoldThreeTimes) {
  Hero10& hero = Make<Hero10>(10);
  hero.armor = 0.f;
  hero.LaunchSkill();
  EXPECT_EQ(hero.ReduceHit(100), 30);
  // 400 through the guard leaves 120, which it keeps.
  heroes->BeHit(400);
  const int hurt = hero.CurHp();
  EXPECT_EQ(hurt, hero.MaxHp() - 120);
  Seconds(0.3f);
  heroes->BeHit(100);
  EXPECT_EQ(hero.SaveDmg, 150);

  hero.SkillFinish();
  EXPECT_EQ(hero.CurHp(), std::min(hero.MaxHp(), hurt - 30 + 225));
  EXPECT_EQ(hero.ReduceHit(100), 100);
  // The blasts come 0.25 s, 0.75 s and 1.25 s in; meanwhile the hammer rests.
  hero.WeaponAttack();
  struct Stop {
    float seconds;
    std::size_t blasts;
  };
  float at = 0.f;
  std::set<engine::ecs::Entity> seen;
  for (const Stop& stop : {Stop{0.2f, 0u}, Stop{0.3f, 1u}, Stop{0.8f, 2u}, Stop{1.3f, 3u}, Stop{2.f, 3u}}) {
    const std::set<engine::ecs::Entity> now =
        SeenOver(kBlast, static_cast<int>(std::lround((stop.seconds - at) * 60.f)));
    seen.insert(now.begin(), now.end());
    at = stop.seconds;
    EXPECT_EQ(seen.size(), stop.blasts) << stop.seconds;
    for (const WeaponComponent& blast : Weapons(kBlast)) {
      EXPECT_EQ(blast.dmg, 750);
      EXPECT_EQ(blast.range, 1.3f);
    }
  }
}

TEST_F(KindTest, EachLevelCardTakesAFifthOffTheCooldown) {
  Hero10& hero = Make<Hero10>(10);
  const float table = heroes->TotalMana();
  for (int level = 2; level <= 6; ++level) hero.ChangeWeaponLv(level);
  EXPECT_NEAR(heroes->TotalMana(), table * std::pow(0.8f, 5.f), 1e-5f);
}

}  // namespace
}  // namespace game::testing
