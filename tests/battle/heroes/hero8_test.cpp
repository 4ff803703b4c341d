// The chain lightning hero's chain: its length by level, its reach, and a struck place struck once.
#include <gtest/gtest.h>

#include "battle/entities/components/tags.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/kinds/hero8.h"
#include "engine/ecs/transform.h"

namespace game::testing {
namespace {

void Enemy(engine::Vec2 at) {
  const engine::ecs::Entity enemy = battle_world::Get().Create();
  battle_world::Get().Add(enemy, EnemyTag{});
  battle_world::Get().Add(enemy, engine::ecs::Translation{engine::WithZ(at, 0.f)});
}

TEST_F(HeroTest, TheChainJumpsTwoUnitsAtMostAndStrikesAPlaceOnce) {
  Hero8& hero = static_cast<Hero8&>(MakeHero(8));
  heroes->FireSwitch = false;
  // Two on one point make one link; the last stands just out of reach.
  Enemy({1.9f, 0.f});
  Enemy({1.9f, 0.f});
  Enemy({3.4f, 0.f});
  Enemy({5.4f, 0.f});
  hero.WeaponAttack();
  EXPECT_EQ(hero.LinkList(), (std::vector<engine::Vec2>{{1.9f, 0.f}, {3.4f, 0.f}}));
}

TEST_F(HeroTest, EachLevelAddsTwoJumps) {
  Hero8& hero = static_cast<Hero8&>(MakeHero(8));
  heroes->FireSwitch = false;
  for (int i = 1; i <= 20; ++i) Enemy({1.5f * static_cast<float>(i), 0.f});
  for (const auto& [level, jumps] : {std::pair{1, 5u}, {3, 9u}, {5, 13u}}) {
    hero.ChangeWeaponLv(level);
    hero.WeaponAttack();
    EXPECT_EQ(hero.LinkList().size(), jumps) << level;
  }
}

}  // namespace
}  // namespace game::testing
