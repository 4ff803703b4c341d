// The laser hero: two shots a level at the nearest enemy, and a beam whose reach follows the enemy it points at.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero7.h"

namespace game::testing {
namespace {

constexpr int kLaser = 107;

TEST_F(KindTest, EachBurstFiresTwoShotsALevelAtTheNearestEnemy) {
  Hero7& hero = Make<Hero7>(7);
  hero.WeaponAttack();
  EXPECT_TRUE(SeenOver(kLaser, 30).empty());
  Enemy({20.f, 0.f});
  // Shots live on while they fly, so the count runs on from one burst to the next.
  for (const auto& [level, shots] : {std::pair{1, 2u}, {6, 14u}}) {
    hero.ChangeWeaponLv(level);
    hero.WeaponAttack();
    EXPECT_EQ(SeenOver(kLaser, 80).size(), shots) << level;
  }
}

TEST_F(KindTest, TheBeamReachesTwelveUnitsUntilItPointsAtAnEnemyThenPointFiveSixTimesItsDistance) {
  Hero7& hero = Make<Hero7>(7);
  hero.LaunchSkill();
  Frames(4);
  EXPECT_FLOAT_EQ(hero.BeamLength(), 2.f);
  // Six degrees off the stick's rest along +x: pointed at.
  Enemy({5.f, 0.5f});
  Frames(6);
  const float distance = std::hypot(5.f, 0.5f);
  EXPECT_NEAR(hero.BeamLength(), 0.13f * distance, 1e-4f);
  // The beam's hit rides at its end, along the stick.
  const engine::Vec2 hit = PlaceOf(kLaser);
  EXPECT_NEAR(hit.x, 0.78f * distance, 0.02f);
  EXPECT_NEAR(hit.y, 0.f, 0.02f);
}

TEST_F(KindTest, TheBeamAndItsHitFollowTheStickWhicheverWayTheHeroFaces) {
  // The stick rests along +x; a hero facing left, as after walking left, must still burn to the right.
  for (const bool mirrored : {false, true}) {
    Hero7& hero = Make<Hero7>(7);
    hero.transform().SetLocalScale(engine::Vec3{mirrored ? -1.f : 1.f, 1.f, 1.f});
    hero.LaunchSkill();
    Frames(4);
    const engine::Object* core = nullptr;
    for (int i = 0; i < hero.object().ChildCount() && !core; ++i) core = hero.object().Child(i).FindChild("Beam/Core");
    ASSERT_NE(core, nullptr);
    const engine::Vec2 along = core->transform().TransformPoint({0.f, 1.f}) - core->transform().TransformPoint({});
    EXPECT_GT(along.x, 0.f) << mirrored;
    EXPECT_NEAR(along.y, 0.f, 1e-4f) << mirrored;
    // No enemy pointed at: the hit rides twelve units out.
    EXPECT_NEAR(PlaceOf(kLaser).x, 12.f, 0.05f) << mirrored;
    hero.SkillFinish();
    hero.object().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing
