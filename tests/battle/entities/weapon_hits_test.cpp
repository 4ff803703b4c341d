// Weapon hits on enemies and bosses: the grid gives the plain loop's result, packages open once and end, the ram
// waits while paused, a boss dies once and its own shield takes the blow.
#include <cmath>

#include "battle/entities/systems/boss_check_system.h"
#include "battle/entities/systems/enemy_checker_system.h"
#include "engine/scene/object.h"
#include "hit_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;
using engine::ecs::Entity;

/// A seeded crowd with weapons of every reach up to the grid's limit, some offset, some destroyed on touch, some
/// aimed past it.
void FillCrowd(HitWorld& fixture, engine::Random& random, std::vector<Entity>& enemies) {
  // Health runs from 5 to 60 and a weapon's damage from 1 to 30, so a blow can kill one enemy and
  // only wound another. Every tenth enemy has MonsterType 9.
  for (int i = 0; i < 400; ++i) {
    EnemyComponent enemy{.attackArea = 0.3f};
    enemy.MonsterType = i % 10 == 0 ? 9 : 0;
    enemies.push_back(
        fixture.AddEnemy({random.Float(-6.f, 6.f), random.Float(-9.f, 9.f), 1.f}, random.Int(5, 60), enemy));
  }
  for (int i = 0; i < 200; ++i) {
    // Fifty weapons of each kind: 0 is plain, 1 goes on its first touch, 2 has its touch point
    // shifted, and 3 reaches 2 to 6 units where the others stop at 1.8.
    const int kind = i % 4;
    fixture.AddWeapon(
        {random.Float(-6.f, 6.f), random.Float(-9.f, 9.f), 0.f},
        WeaponComponent{.weaponId = 1 + i % 16,
                        .weaponLv = 1 + i % 6,
                        .dmg = random.Int(1, 30),
                        .range = kind == 3 ? random.Float(2.f, 6.f) : random.Float(0.1f, 1.8f),
                        .desSelfWhenTouch = kind == 1,
                        .touchOffset = kind == 2 ? engine::Vec2{random.Float(-1.f, 1.f), 0.5f} : engine::Vec2{},
                        .repelPower = 5.f});
  }
}

class HitPassTest : public HitFixture {};

TEST_F(HitPassTest, TheGridGivesThePlainLoopsResultInItsOrderOnRandomCrowds) {
  for (const std::uint64_t seed : {3u, 11u, 29u}) {
    // Indexed by the grid flag: 0 holds the plain loop's results and 1 the grid's.
    std::vector<int> health[2];
    std::vector<std::string> events[2];
    for (const bool grid : {true, false}) {
      HitWorld battle;
      battle.links.hero.crit = 30.f;
      battle.links.hero.critDmg = 2.f;
      // Both generators restart from the same seed for each pass. The crowd is then identical, and
      // whatever the systems draw from the shared generator starts from the same state, so a
      // difference can only come from the way enemies are looked up.
      engine::rng::Seed(seed);
      engine::Random random(seed);
      std::vector<Entity> enemies;
      FillCrowd(battle, random, enemies);
      battle.world.AddSystem<EnemyCheckerSystem>().useGrid = grid;
      for (int frame = 0; frame < 3; ++frame) battle.Frame(1.f / 60.f);
      for (const Entity enemy : enemies) {
        // Packs health and flag into one number: 7 health gives 14 with the flag clear and 15 with
        // it set, so a mismatch in either one shows.
        health[grid].push_back(battle.Hp(enemy) * 2 + battle.world.Get<EnemyComponent>(enemy).commonValueBool);
      }
      events[grid] = battle.links.events;
    }
    EXPECT_EQ(health[0], health[1]) << "seed " << seed;
    EXPECT_EQ(events[0], events[1]) << "seed " << seed;
    EXPECT_GT(events[0].size(), 50u) << "the crowd must see hits for the comparison to mean anything";
  }
}

TEST_F(HitPassTest, APackageOpensOnceForAllTheEnemiesItReachesAndEnds) {
  engine::Object& trail = engine::Object::Create("trail");
  // Both enemies stand 0.1 from the centre, well inside the reach of 0.3, so one pass finds two
  // touches. Only one may open the package, and the package entity must be gone after that same
  // frame.
  const Entity package = AddWeapon(
      {0.f, 0.f, 0.f},
      WeaponComponent{.weaponId = 15, .weaponKind = 888, .range = 0.3f, .desSelfWhenTouch = true, .packageID = 1});
  world.Add(package, FollowEntityTag{&trail});
  AddEnemy({0.1f, 0.f, 1.f}, 10);
  AddEnemy({-0.1f, 0.f, 1.f}, 10);
  world.AddSystem<EnemyCheckerSystem>();
  Frame(1.f / 60.f);
  EXPECT_EQ(links.events, std::vector<std::string>{"package 1"});
  EXPECT_FALSE(world.Exists(package));
}

TEST_F(HitPassTest, TheRamWaitsWhileThePauseHoldsAndHitsOnceTimeRuns) {
  links.hero.tankSwitch = true;
  links.hero.weaponFinalDmg = 10;
  const Entity enemy = AddEnemy({0.2f, 0.f, 1.f}, 100);
  world.AddSystem<EnemyCheckerSystem>();
  // A frame of zero seconds stands for the pause. Five of them must neither hurt the enemy nor
  // show a digit; the first frame with time in it then takes 6 health, not the full 10 of
  // weaponFinalDmg, and shows one digit.
  for (int frame = 0; frame < 5; ++frame) Frame(0.f);
  EXPECT_EQ(Hp(enemy), 100);
  EXPECT_EQ(Digits(), 0);
  Frame(1.f / 60.f);
  EXPECT_EQ(Hp(enemy), 94);
  EXPECT_EQ(Digits(), 1);
}

TEST_F(HitPassTest, AShieldBreaksOnACrosserWithoutAWalkAndAStopFindsItsMove) {
  const Entity shield = world.Create();
  // The shield is an entity of its own that the enemy refers to. The first hit destroys it and
  // costs no health, so the 50 stays whole until the second hit takes 5.
  EnemyComponent shielded{.shieldEntity = shield};
  const Entity crosser = AddEnemy({0.f, 0.f, 1.f}, 50, shielded);
  world.Add(crosser, MoveDiagonalComponent{.speed = 2.f});
  AddWeapon({0.f, 0.f, 0.f}, WeaponComponent{.dmg = 5, .range = 1.f, .IsStopMoveAttack = true});
  world.AddSystem<EnemyCheckerSystem>();
  Frame(1.f / 60.f);
  EXPECT_FALSE(world.Exists(shield));
  EXPECT_EQ(Hp(crosser), 50);
  // The first hit leaves a recovery time on the enemy. It is cleared by hand so that the same
  // weapon can strike again on the very next frame.
  world.Get<EnemyFxComponent>(crosser).recoverTime = 0.f;
  Frame(1.f / 60.f);
  EXPECT_EQ(Hp(crosser), 45);
  EXPECT_TRUE(world.Get<MoveDiagonalComponent>(crosser).isStop);
}

TEST_F(HitPassTest, AMonsterOnTheHerosSpotIsPushedNowhereRatherThanToNaN) {
  const Entity enemy = AddEnemy({0.f, 0.f, 1.f}, 50);
  AddWeapon({0.f, 0.f, 0.f}, WeaponComponent{.dmg = 5, .range = 1.f, .repelPower = 5.f});
  world.AddSystem<EnemyCheckerSystem>();
  Frame(1.f / 60.f);
  // Weapon and monster share the same x and y, so the push has no direction. Normalising that zero
  // offset by dividing by its length would give NaN, which would then spread into the monster's
  // position.
  const Vec3 push = world.Get<EnemyFxComponent>(enemy).repelDire;
  EXPECT_TRUE(std::isfinite(push.x) && std::isfinite(push.y));
  EXPECT_EQ(Hp(enemy), 45);
}

TEST_F(HitPassTest, ABossAtZeroTakesNoFurtherHitAndDiesOnce) {
  const Entity boss =
      AddBoss({0.f, 0.f, 0.f}, BossComponent{.maxHp = 100, .Hp = 3, .CollisionRange = 0.5f, .bossID = 2});
  // Three weapons of 5 meet a boss with 3 health in one frame. The first brings it to 0, not to
  // -2, and is credited with its full 5; the other two must add no event, and the death is
  // reported once, after the credit.
  for (int i = 0; i < 3; ++i) {
    AddWeapon({0.f, 0.f, 0.f}, WeaponComponent{.weaponId = 3, .dmg = 5, .range = 0.5f, .desSelfWhenTouch = true});
  }
  world.AddSystem<BossCheckSystem>();
  Frame(1.f / 60.f);
  EXPECT_EQ(links.events, (std::vector<std::string>{"boss 2 hp 0", "credit 3 5", "boss 2 dead"}));
  EXPECT_FALSE(world.Exists(boss));
}

TEST_F(HitPassTest, AShieldHitGoesToTheBossThatWasHit) {
  engine::Object& plain = engine::Object::Create("Boss1");
  engine::Object& guarded = engine::Object::Create("Boss6");
  // The unshielded boss is added first and stands ten units away, so a shield hit passed to the
  // wrong boss would show up here. Two weapons reach the guarded boss in the same frame, yet one
  // shield hit is recorded and its health stays at 100.
  AddBoss({-5.f, 0.f, 0.f}, BossComponent{.maxHp = 100, .Hp = 100, .bossID = 1}, &plain);
  const Entity shielded =
      AddBoss({5.f, 0.f, 0.f}, BossComponent{.maxHp = 100, .Hp = 100, .bossID = 6, .isShielding = true}, &guarded);
  AddWeapon({5.f, 0.f, 0.f}, WeaponComponent{.dmg = 5, .range = 0.5f});
  AddWeapon({5.f, 0.2f, 0.f}, WeaponComponent{.dmg = 5, .range = 0.5f});
  world.AddSystem<BossCheckSystem>();
  Frame(1.f / 60.f);
  EXPECT_EQ(links.shieldHits, std::vector<engine::Object*>{&guarded});
  EXPECT_EQ(world.Get<BossComponent>(shielded).Hp, 100);
}

TEST(BoxReach, SidesReachWithinTheRangeAndCornersDoNot) {
  // The three limits are the top left, top right and bottom left corners, so the box spans 0 to 4
  // in x and 0 to 2 in y.
  const BossComponent box{.IsBoxCollision = true, .Limit1 = {0.f, 2.f}, .Limit2 = {4.f, 2.f}, .Limit3 = {0.f, 0.f}};
  struct Case {
    engine::Vec2 point;
    bool reaches;
  };
  // With a range of 1, a point 0.5 below the bottom or 0.9 beyond the right side reaches. The
  // point (4.5, -0.5) is only about 0.71 from the corner but lies outside on both axes, so it does
  // not. Inside and on a corner count as reached, while (2, 3), exactly 1 above the top, does not.
  for (const Case& c : {Case{{2.f, -0.5f}, true}, Case{{4.9f, 1.f}, true}, Case{{4.5f, -0.5f}, false},
                        Case{{2.f, 1.f}, true}, Case{{0.f, 0.f}, true}, Case{{2.f, 3.f}, false}}) {
    EXPECT_EQ(BoxReaches(box, c.point, 1.f), c.reaches) << c.point.x << "," << c.point.y;
  }
}

}  // namespace
}  // namespace game::testing
