// The later chapters' bosses in the real battle scene, with the director stilled: a boss killed in the middle of a
// move stays where it fell, and what it had under way ends with it; the eggs it laid still burst; a hit's shake never
// undoes a turn the boss makes while it runs.
#include <gtest/gtest.h>

#include <string>

#include "battle/director/boss_factory.h"
#include "battle/director/bosses/boss10.h"
#include "battle/director/bosses/boss13.h"
#include "battle/director/bosses/boss14.h"
#include "battle/director/bosses/boss6.h"
#include "battle/director/bosses/boss7.h"
#include "battle/director/bosses/boss8.h"
#include "battle/director/bosses/boss9.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/spawner.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/track_entry.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using engine::Vec3;

class LaterBosses : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Start(/*still=*/true);
    // The bullets that reach the hero stay on the field; the arena is the one the boss intro builds.
    HeroManager::Instance->InvincibleSwitch = true;
    const Vec3 hero = HeroManager::POS();
    UIManager::Instance->Limit1 = {hero.x - 5.6f, hero.y - 4.f};
    UIManager::Instance->Limit2 = {hero.x + 5.6f, hero.y + 4.f};
    UIManager::Instance->bossFightMidPoint = hero;
  }
  void TearDown() override {
    HeroManager::Instance->InvincibleSwitch = false;
    BattleSceneTest::TearDown();
  }
  /// A boss of `kind` placed two units above the hero.
  template <class Kind>
  Kind& Place(int kind) {
    const Vec3 at = HeroManager::POS() + Vec3{0.f, 2.f, 0.f};
    engine::Object& figure = engine::Instantiate(BossFactory::InsBoss(kind));
    figure.transform().SetPosition(at);
    Kind& actor = figure.Require<Kind>();
    // Health enough to outlast the hero's own weapons: the blade boss fights with the health given here.
    actor.Init(kind, 1'000'000, 10, 1.f, BossFactory::InsEntityBoss(kind, at, 1.f),
               Spawner::Instance->EntityManagerProxy());
    return actor;
  }
  static int Count(std::string_view name) {
    int found = 0;
    while (engine::Object* object = engine::scenes::Find(name)) {
      ++found;
      object->SetName("(counted)");
    }
    return found;
  }
};

struct StillCase {
  int kind;
  /// Seconds after `Init` when it dies: inside a chase, a rush or the second before a chase begins.
  float killAt;
};

class DeadBossStaysStill : public LaterBosses, public ::testing::WithParamInterface<StillCase> {};

TEST_P(DeadBossStaysStill, AfterItsDeath) {
  const StillCase& c = GetParam();
  BossBase* boss = nullptr;
  switch (c.kind) {
    case 6: boss = &Place<Boss6>(6); break;
    case 7: boss = &Place<Boss7>(7); break;
    case 8: boss = &Place<Boss8>(8); break;
    case 9: boss = &Place<Boss9>(9); break;
    case 13: boss = &Place<Boss13>(13); break;
    default: boss = &Place<Boss14>(14); break;
  }
  // The hero walks off, so that a chase or a pull would show.
  driver->Seconds(c.killAt);
  boss->Dead();
  const Vec3 fell = boss->transform().Position();
  const Vec3 hero = HeroManager::POS();
  HeroManager::Instance->SyncPos2(hero + Vec3{1.5f, -1.f, 0.f});
  driver->Seconds(2.f);
  EXPECT_NEAR(engine::Distance(boss->transform().Position(), fell), 0.f, 1e-4f) << "kind " << c.kind;
  EXPECT_NEAR(engine::Distance(HeroManager::POS(), hero + Vec3{1.5f, -1.f, 0.f}), 0.f, 1e-4f) << "kind " << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeadBossStaysStill,
                         ::testing::Values(StillCase{6, 3.5f},     // charging
                                           StillCase{7, 2.f},      // creeping after the hero
                                           StillCase{8, 2.5f},     // summoned, its chase a second away
                                           StillCase{8, 4.5f},     // walking after the hero
                                           StillCase{9, 1.5f},     // in its first skill
                                           StillCase{13, 3.f},     // punching after the hero
                                           StillCase{13, 24.5f},   // in its tornado
                                           StillCase{14, 4.3f}));  // rushing

TEST_F(LaterBosses, TheLightBallsAndTheStormGoWithTheirBosses) {
  Boss8& lantern = Place<Boss8>(8);
  driver->Seconds(2.5f);
  const engine::Ref<engine::Object> balls = lantern.group;
  const engine::Ref<engine::Object> wild = lantern.fireGroup2[0];
  lantern.Dead();
  EXPECT_FALSE(balls);
  EXPECT_FALSE(wild);

  Boss13& mole = Place<Boss13>(13);
  // Chase 1 s to 7 s, rest, then the burrow; the tornado follows it.
  driver->Seconds(24.f);
  ASSERT_TRUE(mole.launchTor);
  const engine::Ref<engine::Object> storm = mole.stormFx;
  ASSERT_TRUE(storm);
  mole.Dead();
  EXPECT_FALSE(storm);
  EXPECT_FALSE(mole.launchTor);
}

TEST_F(LaterBosses, TheLanternsSecondChaseKeepsItsPaceAndAChaseThatArrivesStops) {
  Boss8& lantern = Place<Boss8>(8);
  // The hero stands well off, so that the first chase is still under way when the second summoning's begins.
  const Vec3 off = HeroManager::POS() + Vec3{5.f, -3.f, 0.f};
  HeroManager::Instance->SyncPos2(off);
  driver->Seconds(1.05f);
  const float summoning = lantern.spin->Current(0)->Duration();
  driver->Seconds(summoning + 1.5f);
  lantern.GetCurHp(70, 100);
  driver->Seconds(summoning + 1.5f);
  ASSERT_EQ(lantern.curStage, 2);
  const Vec3 from = lantern.transform().Position();
  driver->Seconds(1.f);
  EXPECT_NEAR(engine::Distance(engine::XY(lantern.transform().Position()), engine::XY(from)), 0.6f, 0.05f);

  // Both chases end on the hero, who stood still; the boss then waits there.
  driver->Seconds(20.f);
  const Vec3 reached = lantern.transform().Position();
  ASSERT_LT(engine::Distance(engine::XY(reached), engine::XY(off)), 1e-3f);
  HeroManager::Instance->SyncPos2(off + Vec3{0.f, -2.f, 0.f});
  driver->Seconds(1.f);
  EXPECT_LT(engine::Distance(lantern.transform().Position(), reached), 1e-4f);
}

TEST_F(LaterBosses, ABladeBossKilledInAWaveLeavesNoBladeLateOrLoose) {
  Boss10& boss = Place<Boss10>(10);
  // Both loose blades are out before the first wave, which starts at 1 s with a blade each half second.
  driver->Seconds(0.5f);
  boss.GetCurHp(20, 100);
  boss.BeHit();
  driver->Seconds(1.2f);
  ASSERT_TRUE(boss.PassiveSkillObj1 && boss.PassiveSkillObj2);
  ASSERT_TRUE(boss.Rusher() && boss.Rusher()->line);
  const engine::Ref<engine::Object> line = boss.Rusher()->line;
  boss.Dead();
  EXPECT_FALSE(line);
  driver->Seconds(3.f);
  EXPECT_EQ(Count("WeaponPre(Clone)"), 0);
  EXPECT_EQ(battle_world::Get().Count<BladeTag>(), 0);
}

TEST_F(LaterBosses, EggsBurstInLayingOrderEvenWhenTheirBossIsGone) {
  Boss14& boss = Place<Boss14>(14);
  // The aim ends at 4 s; an egg is laid every tenth of a second of the rush.
  driver->Seconds(4.45f);
  const std::vector<engine::Ref<engine::Object>> eggs = boss.allEggs;
  ASSERT_GE(eggs.size(), 4u);
  boss.Dead();
  boss.object().Destroy();
  driver->Frames(1);
  EXPECT_FALSE(eggs.front()) << "the first bursts at once";
  EXPECT_TRUE(eggs.back()) << "the last waits its turn";
  // Each burst leaves a blast for a tenth of a second, where the egg lay.
  int frames = 0;
  while (eggs.back() && frames++ < 60) driver->Frames(1);
  for (const auto& egg : eggs) EXPECT_FALSE(egg);
  EXPECT_GE(battle_world::Get().Count<BossBulletTag>(), 1);
}

TEST_F(LaterBosses, TheLeapersVolleysAllFlyToTheSideItTurnedToThoughAHitShakesItAsItTurns) {
  Boss9& boss = Place<Boss9>(9);
  boss.CancelAll();
  // Only the hit below shakes the boss.
  HeroManager::Instance->FireSwitch = false;
  // The hero stands down to the boss's left, 135 degrees from straight up; the boss still faces right.
  boss.transform().SetPosition(HeroManager::POS() + Vec3{2.f, 2.f, 0.f});
  boss.transform().SetLocalScale(Vec3{1.f, 1.f, 1.f});
  boss.StartRoutine(boss.fireNormal(135.f));
  // The boss turns at 0.5 s, inside the tenth of a second that the hit shakes it.
  driver->Seconds(0.45f);
  boss.BeHit();
  driver->Seconds(1.5f);
  int bullets = 0;
  battle_world::Get().Each<BossBulletTag>([&](engine::ecs::Entity, BossBulletTag& bullet) {
    ++bullets;
    EXPECT_LE(bullet.direction.x, 1e-3f) << "a bullet flies away from the hero";
  });
  EXPECT_EQ(bullets, 25);
  EXPECT_EQ(boss.transform().LocalScale(), (Vec3{-1.f, 1.f, 1.f}));
  HeroManager::Instance->FireSwitch = true;
}

struct TurnCase {
  int kind;
  /// Seconds after `Init` of its first turn toward the hero.
  float turnsAt;
  /// The side the hero stands on, and so the side the boss must face.
  float heroSide;
};

class AHitJustBeforeATurn : public LaterBosses, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AHitJustBeforeATurn, LeavesTheBossFacingTheHeroAtItsOwnSize) {
  const TurnCase& c = GetParam();
  // Only the hit below shakes the boss.
  HeroManager::Instance->FireSwitch = false;
  BossBase& boss = Place<BossBase>(c.kind);
  boss.transform().SetPosition(HeroManager::POS() + Vec3{-2.f * c.heroSide, 2.f, 0.f});
  boss.transform().SetLocalScale(Vec3{-c.heroSide, 1.f, 1.f});
  driver->Seconds(c.turnsAt - 0.05f);
  boss.BeHit();
  bool turned = false;
  for (int frame = 0; boss.isShaking && frame < 60; ++frame) {
    driver->Frames(1);
    if (boss.Facing() != c.heroSide) continue;
    turned = true;
    EXPECT_GT(boss.transform().LocalScale().x * c.heroSide, 0.f) << "kind " << c.kind << ": the shake undid the turn";
  }
  ASSERT_TRUE(turned) << "kind " << c.kind << " turns while the hit shakes it";
  EXPECT_EQ(boss.transform().LocalScale(), (Vec3{c.heroSide, 1.f, 1.f})) << "kind " << c.kind;
  HeroManager::Instance->FireSwitch = true;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AHitJustBeforeATurn,
                         ::testing::Values(TurnCase{2, 2.f, -1.f},    // aiming its first rush
                                           TurnCase{3, 2.f, 1.f},     // aiming its first rush
                                           TurnCase{5, 1.f, -1.f},    // its first volley or summoning
                                           TurnCase{14, 2.f, 1.f}));  // aiming its first rush

TEST_F(LaterBosses, ABossKilledWhileAHitShakesItKeepsTheTurnItMadeMeanwhile) {
  HeroManager::Instance->FireSwitch = false;
  Boss14& boss = Place<Boss14>(14);
  boss.transform().SetPosition(HeroManager::POS() + Vec3{2.f, 2.f, 0.f});
  boss.transform().SetLocalScale(Vec3{1.f, 1.f, 1.f});
  driver->Seconds(1.95f);
  boss.BeHit();
  for (int frame = 0; boss.Facing() != -1.f && frame < 60; ++frame) driver->Frames(1);
  ASSERT_TRUE(boss.isShaking) << "the turn comes within the shake";
  boss.Dead();
  EXPECT_EQ(boss.transform().LocalScale(), (Vec3{-1.f, 1.f, 1.f}));
  HeroManager::Instance->FireSwitch = true;
}

TEST_F(LaterBosses, ALeaperKilledAwayNeverLands) {
  Boss9& boss = Place<Boss9>(9);
  boss.CancelAll();
  boss.skillJump();
  const engine::Ref<engine::Object> leaper = &boss.object();
  driver->Seconds(2.f);
  ASSERT_GT(boss.transform().Position().x, 9000.f);
  boss.Dead();
  // Its landing was due a second and a half later; it is removed a second after its fall ends.
  driver->Seconds(2.f);
  ASSERT_TRUE(leaper);
  EXPECT_GT(boss.transform().Position().x, 9000.f);
  EXPECT_EQ(battle_world::Get().Count<BossBulletTag>(), 0);
}

}  // namespace
}  // namespace game
