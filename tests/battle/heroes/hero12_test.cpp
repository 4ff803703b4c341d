// The blade dancer's ring: the swords each level brings, and an attack that comes while swords are still out.
#include <gtest/gtest.h>

#include "battle/entities/components/tags.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/kinds/hero12.h"
#include "battle/heroes/kinds/hero12_sword.h"
#include "engine/ecs/transform.h"

namespace game::testing {
namespace {

TEST_F(HeroTest, EachLevelBringsTwoSwordsAndTheEvolvedRingAllTwelve) {
  for (const auto& [level, swords] : {std::pair{1, 4}, {3, 8}, {5, 12}, {6, 12}}) {
    EXPECT_EQ(Hero12::SwordsCount(level), swords) << level;
  }
}

TEST_F(HeroTest, ASwordStillInFlightIsLeftToFinishIt) {
  Hero12& hero = static_cast<Hero12&>(MakeHero(12));
  heroes->FireSwitch = false;
  // Far from the world's origin, which a sword sent again from mid-flight would take for its ring.
  heroes->SyncPos2({10.f, 10.f, -1.f});
  Frames(1);
  hero.ChangeWeaponLv(6);
  const engine::ecs::Entity enemy = World().Create();
  World().Add(enemy, EnemyTag{});
  World().Add(enemy, engine::ecs::Translation{{13.f, 10.f, 0.f}});
  hero.WeaponAttack();
  Seconds(0.5f);
  hero.WeaponAttack();
  float farthest = 0.f;
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    for (const auto& sword : hero.Swords()) {
      const engine::Vec3 at = sword->transform().Position();
      farthest = std::max(farthest, engine::Distance(engine::Vec2{at.x, at.y}, engine::Vec2{10.f, 10.f}));
    }
  }
  EXPECT_LT(farthest, 5.f);
}

}  // namespace
}  // namespace game::testing
