// Bullets against the hero: boss volleys fanning out round the line to the hero, the planar speed of a
// three-dimensional aim, homing and spinning, lifetimes, the rebound off the arena, monsters' shots and what the
// hero's invincibility does and does not stop.
#include <cmath>

#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_references.h"
#include "battle/ui/ui_manager.h"
#include "hazard_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

constexpr float kFrame = 1.f / 60.f;

float DegreesOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * engine::kDegreesPerRadian; }

using BossBulletTest = HazardFixture;

TEST_F(BossBulletTest, AVolleyFansOutInStepsOf45DegreesRoundTheLineToTheHero) {
  for (int index = 0; index < 3; ++index) spawner->InsBoss1Bullet({0.f, 3.f, 0.f}, {}, index, 5);
  std::vector<Entity> volley;
  world().Each<BossBulletTag>([&](Entity bullet, BossBulletTag&) { volley.push_back(bullet); });
  ASSERT_EQ(volley.size(), 3u);
  Frames(1);
  // The hero is straight below: -90 degrees, then a step either way.
  const float expected[] = {-135.f, -90.f, -45.f};
  for (int i = 0; i < 3; ++i) {
    const BossBulletTag& bullet = world().Get<BossBulletTag>(volley[i]);
    EXPECT_EQ(bullet.offset, i - 1);
    EXPECT_NEAR(DegreesOf(engine::XY(bullet.direction)), expected[i], 0.01f);
  }
}

TEST_F(BossBulletTest, AnAimTakenAboveTheHeroSlowsThePlanarFlight) {
  // One unit away in the plane and one unit above the hero's depth of -1.
  spawner->InsBoss2Bullet({1.f, 0.f, 0.f}, {}, 1, 5);
  const Entity bullet = Newest<BossBulletTag>();
  Frames(1);
  EXPECT_NEAR(1.f - At(bullet).x, std::sqrt(0.5f) * 3.f * kFrame, 1e-5f);
  EXPECT_EQ(At(bullet).z, 0.f);
}

TEST_F(BossBulletTest, HomingClosesItsGapAndAFixedTurnIsKept) {
  spawner->InsBoss5Bullet({2.f, 0.f, 0.f}, 5);
  const Entity homing = Newest<BossBulletTag>();
  spawner->InsBoss9Bullet({0.f, 4.f, 0.f}, {0.f, -1.f, 0.f}, 5, 30.f);
  const Entity fixed = Newest<BossBulletTag>();
  spawner->InsBoss1Bullet({0.f, -4.f, 0.f}, {}, 1, 5);
  const Entity spinning = Newest<BossBulletTag>();
  Frames(1);
  EXPECT_NEAR(At(homing).x, 2.f - 2.f * kFrame, 1e-5f);
  EXPECT_NEAR(world().Get<engine::ecs::Rotation>(fixed).Degrees(), 30.f, 1e-3f);
  EXPECT_NEAR(world().Get<engine::ecs::Rotation>(spinning).Degrees(), 15.f * kFrame * engine::kDegreesPerRadian, 1e-3f);
}

TEST_F(BossBulletTest, LifetimesComeFromTheCallOrTheTemplate) {
  const Vec3 far{0.f, 40.f, 0.f};
  const Vec3 away{0.f, 1.f, 0.f};
  spawner->InsBoss7Bullet(far, away, 5, 0.f);
  const Entity kept = Newest<BossBulletTag>();
  spawner->InsBoss7Bullet(far, away, 5, 2.5f);
  const Entity given = Newest<BossBulletTag>();
  spawner->InsBoss13Bullet(far, 5);
  const Entity punch = Newest<BossBulletTag>();
  spawner->InsBoss14Bullet1(far + Vec3{3.f, 0.f, 0.f}, 5);
  const Entity egg = Newest<BossBulletTag>();
  EXPECT_EQ(world().Get<Lifetime>(kept).Value, world().Get<Lifetime>(spawner->bossBullet7Entity).Value);
  Frames(3);
  EXPECT_TRUE(world().Exists(punch) && world().Exists(egg));
  Seconds(0.1f);
  EXPECT_FALSE(world().Exists(punch) || world().Exists(egg));
  Seconds(2.3f);
  EXPECT_TRUE(world().Exists(given));
  Seconds(0.2f);
  EXPECT_FALSE(world().Exists(given));
  EXPECT_TRUE(world().Exists(kept));
}

TEST_F(BossBulletTest, AReboundingBulletTurnsBackBeyondTheArena) {
  UIManager& screen = engine::Object::Create("Battle screen").Add<UIManager>();
  screen.Limit1 = {-1.f, -1.f};
  screen.Limit2 = {1.f, 1.f};
  spawner->InsBoss3Bullet({1.5f, 0.5f, 0.f}, {}, 1, 5);
  const Entity bullet = Newest<BossBulletTag>();
  Frames(1);
  const Vec3 direction = world().Get<BossBulletTag>(bullet).direction;
  EXPECT_GT(direction.x, 0.f);
  EXPECT_EQ(direction.z, 0.f);
}

TEST_F(BossBulletTest, InvincibilityStopsBossBulletsButNotMonsterShots) {
  manager->InvincibleSwitch = true;
  spawner->InsBoss7Bullet({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 50, 0.f);
  const Entity bullet = Newest<BossBulletTag>();
  Frames(2);
  EXPECT_FALSE(world().Exists(bullet));
  EXPECT_EQ(Taken(), 0);

  // Monster shots deal a third of their damage, truncated, past the switch; a shot dealing nothing still goes.
  struct Case {
    int dmg;
    int taken;
  };
  for (const Case& shot : {Case{10, 3}, Case{2, 0}}) {
    SCOPED_TRACE(shot.dmg);
    Heal();
    const Entity made = world().Instantiate(spawner->bulletEntity[0]);
    world().Set(made, engine::ecs::Translation{{0.1f, 0.f, 0.f}});
    world().Set(made, BulletComponent{.spd = 0.f, .rot = {}, .dmg = shot.dmg});
    Frames(2);
    EXPECT_FALSE(world().Exists(made));
    EXPECT_EQ(Taken(), shot.taken);
  }
}

TEST_F(BossBulletTest, AFiringMonsterShootsAtTheHeroThenEveryThreeSeconds) {
  // Made after the first three seconds of the battle, it shoots on its first frame.
  Seconds(3.f);
  struct Case {
    Vec2 from;
    float turn;
  };
  // The shot's turn, by where the monster stands: above the hero it shoots down, and so on.
  const Case cases[] = {{{0.f, 6.f}, 180.f}, {{0.f, -6.f}, 360.f}, {{-6.f, 0.f}, 270.f}, {{6.f, 0.f}, 90.f}};
  std::vector<Entity> shooters;
  for (const Case& each : cases) {
    const Entity shooter = world().Create();
    world().Add(shooter, engine::ecs::Translation{{each.from.x, each.from.y, 1.f}});
    world().Add(shooter, EnemyTag{});
    world().Add(shooter, Spawner_SpawnAndRemove{.Prefab = spawner->bulletEntity[2]});
    world().Add(shooter, FireTimeComponent{.fireTime = 0., .fireCD = 3., .dmg = 3});
    shooters.push_back(shooter);
  }
  Frames(1);
  int index = 0;
  world().Each<BulletComponent, engine::ecs::Rotation>([&](BulletComponent& shot, engine::ecs::Rotation& turn) {
    ASSERT_LT(index, 4);
    const float degrees = std::fmod(turn.Degrees() + 720.f, 360.f);
    EXPECT_NEAR(degrees, std::fmod(cases[index].turn, 360.f), 0.01f);
    EXPECT_NEAR(engine::Length(engine::XY(shot.rot)), 1.f, 1e-5f);
    ++index;
  });
  EXPECT_EQ(index, 4);
  const double first = world().Get<FireTimeComponent>(shooters[0]).fireTime;
  Seconds(2.9f);
  EXPECT_EQ(world().Get<FireTimeComponent>(shooters[0]).fireTime, first);
  Seconds(0.15f);
  EXPECT_GT(world().Get<FireTimeComponent>(shooters[0]).fireTime, first);
}

}  // namespace
}  // namespace game
