// The heroes whose level cards take fixed seconds off the main weapon's cooldown: the cooldown never drops below
// the core's floor, however many cards come.
#include <gtest/gtest.h>

#include "battle/heroes/hero_fixture.h"

namespace game::testing {
namespace {

struct Case {
  int hero;
  /// The level each card brings, and how many come.
  int level;
  int cards;
  float cooldown;
};

TEST_F(HeroTest, FixedCooldownCutsStopAtTheFloor) {
  const Case cases[] = {
      // The thunder caller: half a second a card, even for the same level again.
      {6, 3, 1, 2.3f},
      {6, 3, 6, HeroManager::kShortestCooldown},
      // The chain lightning hero: a second off when evolved.
      {8, 6, 1, 0.5f},
      // The sword sage: 0.15 s a card outside its skill.
      {9, 2, 2, 0.6f},
      {9, 2, 7, HeroManager::kShortestCooldown},
  };
  for (const Case& c : cases) {
    HeroBase& hero = MakeHero(c.hero);
    heroes->FireSwitch = false;
    for (int i = 0; i < c.cards; ++i) hero.ChangeWeaponLv(c.level);
    EXPECT_NEAR(heroes->TotalMana(), c.cooldown, 1e-5f) << "hero " << c.hero << ", " << c.cards << " cards";
    hero.object().Destroy();
    Frames(1);
  }
}

TEST_F(HeroTest, TheEvolvedChainStopsAtTheFloorFromAShortCooldown) {
  HeroBase& hero = MakeHero(8);
  heroes->SetTotalMana(0.5f);
  hero.ChangeWeaponLv(6);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), HeroManager::kShortestCooldown);
}

}  // namespace
}  // namespace game::testing
