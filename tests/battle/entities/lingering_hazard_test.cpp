// Blades, beams, poison pools, delayed hits and pickles: the shared cooldowns, the inclusive bounds, the waiting
// through invincibility and the pickle's rise, fall and blast.
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/systems/pickle_system.h"
#include "hazard_fixture.h"

namespace game {
namespace {

using engine::Vec3;
using engine::ecs::Entity;

using LingeringHazardTest = HazardFixture;

// Puts blades, beams, pools, delayed hits, pickles and rockets near the hero in the loaded battle
// scene, lets time run and reads the lost health through Taken. Most hazards are bare entities
// given a position and then their component; beams come from the spawner and the pickle from its
// template. The hero starts at the origin of the plane at a depth of -1, and the distances are
// chosen from there. A hit can be swallowed by the hero's damage lock, so a test that measures a
// second hit calls Heal in between.
Entity Place(engine::ecs::World& world, Vec3 at) {
  const Entity entity = world.Create();
  world.Add(entity, engine::ecs::Translation{at});
  return entity;
}

TEST_F(LingeringHazardTest, BladesTogetherHitOnceEveryFifthOfASecond) {
  for (int i = 0; i < 2; ++i) world().Add(Place(world(), {0.1f * static_cast<float>(i), 0.f, 0.f}), BladeTag{0.5f, 7});
  // The cooldown starts full: one hit from the two blades a fifth of a second in, none in the next fifth.
  Seconds(0.25f);
  EXPECT_EQ(Taken(), 7);
  // This makes 0.35 seconds in all, still short of the second hit due at 0.4.
  Seconds(0.1f);
  EXPECT_EQ(Taken(), 7);
  // The hero's own damage lock is as long and may swallow one more, but the blades go on hitting.
  Seconds(0.3f);
  // By 0.65 seconds hits were due at 0.2, 0.4 and 0.6: 21 if all count, 14 if the lock swallows
  // one.
  EXPECT_GE(Taken(), 14);
  EXPECT_LE(Taken(), 21);
}

TEST_F(LingeringHazardTest, AStandingBeamReachesTheWholeHeightAtItsBoundsAndGoesWithItsLook) {
  engine::Object& look = engine::Object::Create("Beam");
  // Follows the object's life: it turns empty when the object is destroyed, so the last check need
  // not touch the object itself.
  const engine::Ref<engine::Object> shown = &look;
  // The hero exactly at the band's edge and far below the beam's point.
  spawner->InsBoss11Laser({0.4f, 30.f, 0.f}, 9, look);
  Seconds(0.3f);
  EXPECT_EQ(Taken(), 9);
  Seconds(5.f);
  EXPECT_EQ(world().Count<LaserTag>(), 0);
  EXPECT_FALSE(shown);
}

TEST_F(LingeringHazardTest, ASweepStopsAtItsEndAndAnOffAxisBeamNeitherMovesNorHurts) {
  engine::Object& sweep = engine::Object::Create("Sweep");
  spawner->InsBoss11Laser(9, sweep, {-3.f, 0.f, 0.f}, 20.f, {1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f});
  const Entity sweeping = Newest<LaserTag>();
  Seconds(1.5f);
  // The beam starts at -3 and may pass its end at -1 by less than a tenth.
  EXPECT_GE(At(sweeping).x, -1.f);
  EXPECT_LT(At(sweeping).x, -0.9f);
  EXPECT_NEAR(sweep.transform().Position().x, At(sweeping).x, 1e-5f);
  // The beam stays at least 0.9 from the hero, beyond the 0.4 that is the band's edge in the test
  // above.
  EXPECT_EQ(Taken(), 0);

  engine::Object& skew = engine::Object::Create("Skew");
  // The direction has length 1 but follows neither axis. The beam lies right on the hero, so the
  // missing damage is due to the direction and not to distance.
  spawner->InsBoss11Laser(9, skew, {0.f, 0.f, 0.f}, 20.f, {0.6f, 0.8f, 0.f}, {5.f, 5.f, 0.f});
  const Entity skewed = Newest<LaserTag>();
  Seconds(2.9f);
  EXPECT_EQ(At(skewed), (Vec3{0.f, 0.f, 0.f}));
  EXPECT_EQ(Taken(), 0);
  // The beam is still there at 2.9 seconds and gone by 3.1.
  Seconds(0.2f);
  EXPECT_FALSE(world().Exists(skewed));
}

TEST_F(LingeringHazardTest, PoolsHurtAtTheirBoundAndNotThroughInvincibility) {
  // The pool lies at a depth of 2 and the hero at -1, so only the distance in the plane counts.
  world().Add(Place(world(), {0.15f, 0.f, 2.f}), PoisonTag{.dmg = 4});
  manager->InvincibleSwitch = true;
  Seconds(0.5f);
  EXPECT_EQ(Taken(), 0);
  manager->InvincibleSwitch = false;
  // One frame is enough: the hit stays due while the switch is on and does not begin a new wait.
  Frames(1);
  EXPECT_EQ(Taken(), 4);
}

TEST_F(LingeringHazardTest, ADelayedHitDueDuringInvincibilityStrikesOnceAfterIt) {
  // Exactly as far from the hero as the range of 0.5, so the bound itself still hits. With no
  // delayTime given, it strikes on the first frame.
  const Entity now = Place(world(), {0.f, 0.5f, -1.f});
  world().Add(now, OneTimeDmgTag{.range = 0.5f, .dmg = 5});
  Frames(1);
  EXPECT_FALSE(world().Exists(now));
  EXPECT_EQ(Taken(), 5);

  Heal();
  manager->InvincibleSwitch = true;
  const Entity waiting = Place(world(), {0.f, 0.f, -1.f});
  // Due after 0.1 seconds, well inside the half second of invincibility that follows.
  world().Add(waiting, OneTimeDmgTag{.range = 0.5f, .dmg = 6, .delayTime = 0.1f});
  Seconds(0.5f);
  EXPECT_TRUE(world().Exists(waiting));
  manager->InvincibleSwitch = false;
  Seconds(0.5f);
  EXPECT_FALSE(world().Exists(waiting));
  EXPECT_EQ(Taken(), 6);
}

TEST_F(LingeringHazardTest, APickleRisesFasterMarksASpotByTheHeroAndLandsAsTwoThirdsOfItsDamage) {
  struct Case {
    float passTime;
    float speed;
  };
  for (const Case& each : {Case{0.f, 1.5f}, Case{0.25f, 3.f}, Case{0.5f, 10.f}, Case{0.75f, 20.f}, Case{1.f, 30.f}}) {
    EXPECT_EQ(PickleSystem::RisingSpeed(each.passTime), each.speed) << each.passTime;
  }
  const Entity pickle = world().Instantiate(spawner->pickleEntity);
  world().Set(pickle, engine::ecs::Translation{{2.f, 0.f, 0.f}});
  world().Add(pickle, PickleTag{.targetPos = {2.f, 10.f, 0.f}, .dmg = 10});
  Seconds(1.5f);
  // A copy, since the pickle is destroyed further down. Its targetPos no longer holds the point
  // above the start but the chosen spot near the hero.
  const PickleTag falling = world().Get<PickleTag>(pickle);
  ASSERT_EQ(falling.state, PickleSystem::kFalling);
  EXPECT_LE(std::abs(falling.targetPos.x), 0.5f);
  EXPECT_LE(std::abs(falling.targetPos.y), 0.5f);
  int marks = 0;
  // Marks are recognised by their material index of 20; each comparison adds 0 or 1.
  world().Each<SpriteSheetAnimation_Data>([&](SpriteSheetAnimation_Data& sprite) { marks += sprite.matIndex == 20; });
  EXPECT_EQ(marks, 1);
  // The hero steps away from the spot: the blast is made, but strikes nothing.
  PlaceHero({5.f, 5.f});
  int blasts = 0;
  // Looks after every single frame, because a delayed hit removes itself when it strikes and would
  // be missed by a longer step.
  for (int frame = 0; frame < 120 && world().Exists(pickle); ++frame) {
    Frames(1);
    world().Each<OneTimeDmgTag>([&](OneTimeDmgTag& hit) {
      ++blasts;
      // Two thirds of 10 is 6.67, cut down to 6.
      EXPECT_EQ(hit.dmg, 6);
    });
  }
  EXPECT_FALSE(world().Exists(pickle));
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(Taken(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LingeringHazardTest, ARocketFallsToItsMarkAndLeavesItsSpotByTheHero) {
  PlaceHero({1.f, 1.f});
  const Entity rocket = world().Create();
  world().Add(rocket, engine::ecs::Translation{{0.f, 5.5f, 0.f}});
  world().Add(rocket, RocketTag{.targetPos = {0.f, 0.f, 0.f}, .dmg = 10});
  Seconds(0.5f);
  ASSERT_TRUE(world().Exists(rocket));
  // Half of the 5.5 units is covered in half a second, so the rocket is due at its mark after one
  // second; the next 0.6 seconds take it past that.
  EXPECT_NEAR(world().Get<engine::ecs::Translation>(rocket).value.y, 5.5f - 0.5f * 5.5f, 0.1f);
  Seconds(0.6f);
  EXPECT_FALSE(world().Exists(rocket));
  int marks = 0;
  world().Each<SpriteSheetAnimation_Data, engine::ecs::Translation>(
      [&](const SpriteSheetAnimation_Data& sprite, const engine::ecs::Translation& place) {
        if (sprite.matIndex != 20) return;
        ++marks;
        // With the hero at (1, 1), the spot lies between 0 and 2 on both axes.
        EXPECT_LE(std::abs(place.value.x - 1.f), 1.f);
        EXPECT_LE(std::abs(place.value.y - 1.f), 1.f);
      });
  EXPECT_EQ(marks, 1);
}

}  // namespace
}  // namespace game
