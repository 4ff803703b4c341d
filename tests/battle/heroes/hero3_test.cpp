// The tinker's drones: which join at each weapon level, and a drone sent away by the skill's end that a later level
// brings back shoots again.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/entities/components/tags.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/kinds/hero3.h"
#include "battle/heroes/kinds/plane_base.h"
#include "engine/ecs/transform.h"

namespace game::testing {
namespace {

class Hero3Test : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hero = &static_cast<Hero3&>(MakeHero(3));
    Frames(1);
  }
  std::vector<int> Owned() const {
    std::vector<int> owned = hero->OwnPlanes();
    std::ranges::sort(owned);
    owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
    return owned;
  }

  Hero3* hero = nullptr;
};

TEST_F(Hero3Test, EachLevelBringsItsDronesAndAJumpBringsThoseOfTheLevelsSkipped) {
  struct Case {
    int level;
    std::vector<int> owned;
  };
  EXPECT_EQ(Owned(), (std::vector<int>{1, 11}));
  for (const Case& c : {Case{2, {1, 5, 11}}, Case{4, {1, 5, 7, 9, 11}}, Case{6, {1, 3, 5, 7, 9, 11}}}) {
    hero->ChangeWeaponLv(c.level);
    Frames(1);
    EXPECT_EQ(Owned(), c.owned) << c.level;
    for (const int number : c.owned) {
      EXPECT_TRUE(hero->Plane(number)->object().ActiveSelf()) << number;
      EXPECT_EQ(hero->Plane(number)->Lv(), c.level) << number;
    }
  }
}

TEST_F(Hero3Test, ADroneSentAwayByTheSkillsEndShootsWhenALevelBringsItBack) {
  hero->LaunchSkill();
  for (int number = 1; number <= 12; ++number) EXPECT_TRUE(hero->Plane(number)->IsRoundAttack()) << number;
  Seconds(1.f);
  hero->SkillFinish();
  PlaneBase& drone = *hero->Plane(5);
  EXPECT_FALSE(drone.object().ActiveSelf());
  EXPECT_TRUE(hero->Plane(1)->Firing());

  hero->ChangeWeaponLv(2);
  Frames(1);
  ASSERT_TRUE(drone.object().ActiveSelf());
  EXPECT_TRUE(drone.Firing());
  // An enemy beside the drone's post: it is shot within the drone's first round of fire.
  const engine::ecs::Entity enemy = World().Create();
  World().Add(enemy, EnemyTag{});
  World().Add(enemy, engine::ecs::Translation{drone.transform().Position()});
  const int before = drone.FireIndex();
  Seconds(3.f);
  EXPECT_GT(drone.FireIndex(), before);
}

}  // namespace
}  // namespace game::testing
