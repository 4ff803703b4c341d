// The later bosses in the real battle scene with the director stilled: what each leaves behind when it dies at an
// awkward moment. A charger killed while it aims never rushes; a burrower's form killed as it rises stays unseen and
// the boss ends only with its second final form, and a burrow's landing hit comes from where the mark stopped; the
// stone warden's hazards fall anywhere once no safe stone is marked; the ogre's rage never outlives it; the
// sentinel's lasers go with their beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/director/boss_factory.h"
#include "battle/director/bosses/boss11.h"
#include "battle/director/bosses/boss2.h"
#include "battle/director/bosses/boss3.h"
#include "battle/director/bosses/boss4.h"
#include "battle/director/bosses/boss6.h"
#include "battle/director/bosses/boss7.h"
#include "battle/director/level_manager.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "boss_blows.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/track_entry.h"
#include "engine/ecs/transform.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "foundation/state/glabol_data.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

class BossKinds : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Start(/*still=*/true);
    // An arena six units wide round the hero, as a corridor's.
    const Vec2 hero = engine::XY(HeroManager::POS());
    UIManager::Instance->Limit1 = hero - Vec2{3.f, 3.f};
    UIManager::Instance->Limit2 = hero + Vec2{3.f, 3.f};
    UIManager::Instance->bossFightMidPoint = HeroManager::POS();
    HeroManager::Instance->HeroBaseProxy->WUDITEST = true;
  }
  void TearDown() override {
    GlabolData::OverrideZ = 0.f;
    GlabolData::InHexCheck = false;
    BattleSceneTest::TearDown();
  }
  /// A boss of `kind` made as the boss intro makes it, two units over the hero; only the laser sentinel fights with
  /// the health given here, which the hero's weapons must not take in a test's time.
  template <class Kind>
  Kind& Place(int kind, int hp = 100) {
    const Vec3 at = HeroManager::POS() + Vec3{0.f, 2.f, 0.f};
    engine::Object& figure = engine::Instantiate(BossFactory::InsBoss(kind));
    figure.transform().SetPosition(at);
    Kind& actor = figure.Require<Kind>();
    actor.Init(kind, hp, 10, 1.f, BossFactory::InsEntityBoss(kind, at, 1.f), Spawner::Instance->EntityManagerProxy());
    return actor;
  }
  static std::string Clip(BossBase& boss) { return std::string(boss.spin->CurrentAnimation(0)); }
  /// Runs until the death's clip and the second after it are over.
  void ToTheEnd(BossBase& boss) {
    engine::animation::TrackEntry* dying = boss.spin->Current(0);
    driver->Seconds((dying ? dying->Duration() - dying->Time() : 0.f) + 1.2f);
  }
  static int Named(const std::string& name) {
    int found = 0;
    for (const auto& object : engine::scenes::AllObjects()) found += object->Name() == name ? 1 : 0;
    return found;
  }
  static bool HeroIsFree() {
    const HeroManager& hero = *HeroManager::Instance;
    return hero.MoveSwitch && hero.FireSwitch && !hero.InvincibleSwitch && !GlabolData::InHexCheck;
  }
};

class TwinChargers : public BossKinds, public ::testing::WithParamInterface<int> {
 protected:
  RushBoss& PlaceCharger() {
    return GetParam() == 2 ? static_cast<RushBoss&>(Place<Boss2>(2)) : static_cast<RushBoss&>(Place<Boss3>(3));
  }
};

TEST_P(TwinChargers, KilledWhileAimingItNeverRushesAndTheFightEnds) {
  RushBoss& boss = PlaceCharger();
  const engine::Ref<engine::Object> figure = &boss.object();
  driver->Seconds(3.f);
  ASSERT_TRUE(boss.Rusher() && boss.Rusher()->line) << "the line is out";
  const engine::Ref<engine::Object> line = boss.Rusher()->line;
  const Vec3 aimedFrom = boss.transform().Position();
  boss.Dead();
  EXPECT_FALSE(line) << "the line goes with the boss";
  driver->Seconds(1.5f);
  EXPECT_EQ(Clip(boss), "Die");
  EXPECT_EQ(boss.transform().Position(), aimedFrom) << "no rush after the aim";
  ToTheEnd(boss);
  EXPECT_FALSE(figure);
  EXPECT_EQ(LevelManager::Instance->BossIndex, 1);
}

TEST_P(TwinChargers, ARushStopsAtTheArenasInsetOnceAndTheNextMoveFollowsOnce) {
  // Left of the hero, so that the rush runs out to the right.
  RushBoss& boss = PlaceCharger();
  boss.transform().SetPosition(HeroManager::POS() + Vec3{-2.f, 0.f, 0.f});
  driver->Seconds(2.1f);
  ASSERT_EQ(boss.attackTimes, 1);
  const float edge = UIManager::Instance->Limit2.x - RedLineRush::kOffset;
  for (int frame = 0; frame < 600 && !(boss.transform().Position().x > edge); ++frame) driver->Frames(1);
  EXPECT_LT(boss.transform().Position().x, edge + 5.f / 30.f) << "the first frame past the inset";
  // The red one rests two seconds; the blue one walks at once.
  const bool rests = GetParam() == 2;
  EXPECT_EQ(Clip(boss), rests ? "Idle" : "Move");
  EXPECT_EQ(boss.attackTimes, rests ? 1 : 2);
  driver->Seconds(2.1f);
  EXPECT_EQ(boss.attackTimes, 2) << "one walk after the rush";
  EXPECT_EQ(Clip(boss), "Move");
}

INSTANTIATE_TEST_SUITE_P(RedAndBlue, TwinChargers, ::testing::Values(2, 3));

TEST_F(BossKinds, ABurrowerFormKilledAsItRisesStaysUnseenAndIsNotMadeUntouchable) {
  Boss4& boss = Place<Boss4>(4);
  boss.InitState(1, 0, 0.f, 0.f);
  driver->Seconds(0.05f);
  boss.Dead();
  driver->Seconds(1.5f);
  EXPECT_EQ(boss.transform().LocalScale(), Vec3(0.f, 0.f, 0.f));
  EXPECT_EQ(boss.attackTimes, 0);
  EXPECT_FALSE(battle_world::Get().Get<BossComponent>(boss.entity).isInvincible);
}

TEST_F(BossKinds, ABurrowerIsUntouchableUnderGroundAndBurstsOutWhereTheHeroStoodWhenTheMarkMoved) {
  Boss4& boss = Place<Boss4>(4);
  boss.InitState(1, 0, 0.f, 0.f);
  driver->Seconds(1.f);
  boss.CancelAll();
  // The move is drawn at random: walks are called off until one is a burrow.
  for (int tries = 0; tries < 40 && !boss.appearFx; ++tries) {
    boss.moveTc.Kill();
    boss.Attack();
  }
  ASSERT_TRUE(boss.appearFx);
  const engine::Ref<engine::Object> mark = boss.appearFx;
  EXPECT_EQ(mark->transform().LocalScale(), Vec3(1.f, 1.f, 1.f)) << "the mark shows at its own size";
  driver->Seconds(0.4f);
  EXPECT_NEAR(mark->transform().LocalScale().x, boss.particleScale, 1e-4f);
  const auto untouchable = [&] { return battle_world::Get().Get<BossComponent>(boss.entity).isInvincible; };
  const auto landingHits = [] { return battle_world::Get().Count<BossBulletTag>(); };
  // Under ground: the mark runs to the hero, who then walks away before the burst.
  for (int frame = 0; frame < 600 && boss.targetPos == Vec3{}; ++frame) {
    EXPECT_TRUE(untouchable());
    driver->Frames(1);
  }
  const Vec3 marked = boss.targetPos;
  ASSERT_NE(marked, Vec3{});
  HeroManager::Instance->SyncPos2(marked + Vec3{2.5f, 0.f, 0.f});
  float sinceSeen = -1.f;
  for (int frame = 0; frame < 600 && landingHits() == 0; ++frame) {
    EXPECT_TRUE(untouchable());
    driver->Frames(1);
    if (sinceSeen >= 0.f) sinceSeen += 1.f / 60.f;
    if (sinceSeen < 0.f && boss.transform().LocalScale().x == 1.f) sinceSeen = 0.f;
  }
  ASSERT_EQ(landingHits(), 1);
  EXPECT_NEAR(sinceSeen, 0.3f, 1.5f / 60.f) << "the hit comes 0.3 s after the boss is back in sight";
  battle_world::Get().Each<engine::ecs::Translation, engine::ecs::With<BossBulletTag>>(
      [&](engine::ecs::Entity, engine::ecs::Translation& at) {
        EXPECT_LT(engine::Distance(engine::XY(at.value), engine::XY(marked)), 0.1f);
      });
  EXPECT_TRUE(untouchable()) << "until its rising clip has ended";
  for (int frame = 0; frame < 600 && boss.appearFx; ++frame) driver->Frames(1);
  EXPECT_FALSE(untouchable());
  EXPECT_EQ(Clip(boss), "Idle");
}

TEST_F(BossKinds, TheBurrowerSplitsInTwoThenFourAndOnlyItsLastFormEndsTheFight) {
  Boss4& first = Place<Boss4>(4);
  first.InitState(1, 0, 0.f, 0.f);
  const auto forms = [](int state) {
    int found = 0;
    for (const auto& form : engine::scenes::FindAllBehaviours<Boss4>()) found += form->state == state ? 1 : 0;
    return found;
  };
  // The first form can be hurt 0.9 s after it began to rise.
  driver->Seconds(1.f);
  ASSERT_EQ(BlowBosses(1.f), 1);
  driver->Seconds(3.f);
  EXPECT_EQ(forms(2), 2) << "two halves";
  // No boss intro has set the strength the halves are made with, as in a rush: they must still have health.
  for (const auto& form : engine::scenes::FindAllBehaviours<Boss4>()) {
    if (form->state != 2) continue;
    EXPECT_GT(battle_world::Get().Get<BossComponent>(form->entity).Hp, 0);
  }
  EXPECT_EQ(Named("treasurePrefab(Clone)"), 0);
  // Every form is struck down as soon as it can be hurt; a burrowing one cannot.
  int finals = 0;
  for (int frame = 0; frame < 60 * 60 && LevelManager::Instance->BossIndex == 0; ++frame) {
    finals = std::max(finals, forms(3));
    EXPECT_EQ(Named("treasurePrefab(Clone)"), 0);
    BlowBosses(1.f);
    driver->Frames(1);
  }
  EXPECT_EQ(finals, 2) << "a final form for each half";
  EXPECT_EQ(LevelManager::Instance->BossIndex, 1);
  driver->Seconds(0.5f);
  EXPECT_EQ(forms(1) + forms(2) + forms(3), 0);
  EXPECT_EQ(Named("treasurePrefab(Clone)"), 1);
}

TEST_F(BossKinds, TheWardensShieldTakesOneHitATenthOfASecondAndThirtyBreakIt) {
  Boss6& boss = Place<Boss6>(6);
  boss.CancelAll();
  boss.skillEarth();
  const auto shielded = [&] { return battle_world::Get().Get<BossComponent>(boss.entity).isShielding; };
  ASSERT_TRUE(shielded());
  for (int hit = 0; hit < 29; ++hit) {
    BlowBosses(0.5f);
    BlowBosses(0.5f);
    driver->Seconds(0.12f);
  }
  EXPECT_EQ(boss.shieldCurHp, 1) << "the second of each pair came too soon";
  EXPECT_EQ(battle_world::Get().Get<BossComponent>(boss.entity).Hp,
            battle_world::Get().Get<BossComponent>(boss.entity).maxHp);
  BlowBosses(0.5f);
  EXPECT_FALSE(shielded());
  EXPECT_EQ(Clip(boss), "Vertigo");
}

TEST_F(BossKinds, WithItsSafeStonesBrokenThePowerWaveFallsAnywhereAndNothingReadsAGoneMarker) {
  Boss6& boss = Place<Boss6>(6);
  boss.CancelAll();
  // The charges broke every stone but the list still names them.
  const Vec3 stone = boss.stoneList.front()->transform().Position();
  for (const auto& each : boss.stoneList) each->Destroy();
  driver->Frames(1);
  // So small an arena that every hazard falls within a unit of the first stone's marker place.
  UIManager::Instance->Limit1 = engine::XY(stone) + Vec2{-0.5f, 0.3f};
  UIManager::Instance->Limit2 = engine::XY(stone) + Vec2{0.5f, 1.3f};
  boss.skillPowerWave();
  EXPECT_FALSE(boss.safeShieldGO);
  driver->Seconds(1.5f);
  EXPECT_GT(Named("FX_B006_N1_2"), 0);
  EXPECT_GT(battle_world::Get().Count<BossBulletTag>(), 0);
}

TEST_F(BossKinds, WhileASafeMarkerStandsNoHazardFallsWithinAUnitOfIt) {
  Boss6& boss = Place<Boss6>(6);
  boss.CancelAll();
  boss.skillPowerWave();
  ASSERT_TRUE(boss.safeShieldGO);
  const Vec2 safe = engine::XY(boss.safeShieldGO->transform().Position());
  for (int frame = 0; frame < 120; ++frame) {
    driver->Frames(1);
    for (const auto& object : engine::scenes::AllObjects()) {
      if (object->Name() != "FX_B006_N1_2") continue;
      EXPECT_GE(engine::Distance(engine::XY(object->transform().Position()), safe), 1.f);
    }
  }
}

TEST_F(BossKinds, AWaveWithNoStoneLeftRainsEvenRoundTheMarkerTheLastWaveLeftStanding) {
  Boss6& boss = Place<Boss6>(6);
  boss.CancelAll();
  boss.skillPowerWave();
  ASSERT_TRUE(boss.safeShieldGO);
  const engine::Ref<engine::Object> marker = boss.safeShieldGO;
  const Vec2 safe = engine::XY(marker->transform().Position());
  boss.Cancel("insSkill3Weapon");
  for (const auto& stone : std::vector(boss.stoneList)) boss.destroyStone(*stone);
  UIManager::Instance->Limit1 = safe - Vec2{2.f, 2.f};
  UIManager::Instance->Limit2 = safe + Vec2{2.f, 2.f};
  boss.skillPowerWave();
  EXPECT_EQ(boss.safeStoneIndex, -1);
  int near = 0;
  for (int frame = 0; frame < 180; ++frame) {
    driver->Frames(1);
    ASSERT_TRUE(marker) << "the last wave's marker stands for its five seconds";
    for (const auto& object : engine::scenes::AllObjects()) {
      if (object->Name() != "FX_B006_N1_2") continue;
      near += engine::Distance(engine::XY(object->transform().Position()), safe) < 1.f ? 1 : 0;
    }
  }
  EXPECT_GT(near, 0) << "no safe zone without a safe stone";
}

enum class RageKill { ByTheHitThatStartsIt, OnTheStage };

class RageEnds : public BossKinds, public ::testing::WithParamInterface<RageKill> {};

TEST_P(RageEnds, TheOgresDeathLeavesTheHeroFreeArmedAndMortal) {
  Boss7& boss = Place<Boss7>(7);
  driver->Seconds(0.5f);
  if (GetParam() == RageKill::ByTheHitThatStartsIt) {
    // The earlier hits left it below half: the killing blow's rage test sees that.
    const BossComponent& body = battle_world::Get().Get<BossComponent>(boss.entity);
    boss.GetCurHp(body.maxHp / 3, body.maxHp);
    BlowBosses(1.f);
    EXPECT_TRUE(boss.rageSwitch);
  } else {
    BlowBosses(0.6f);
    BlowBosses(0.1f);
    ASSERT_TRUE(boss.rageSwitch);
    EXPECT_FALSE(HeroManager::Instance->FireSwitch);
    for (int frame = 0; frame < 1200 && !GlabolData::InHexCheck; ++frame) driver->Frames(1);
    ASSERT_TRUE(GlabolData::InHexCheck) << "the hero is on the stage";
    ASSERT_TRUE(boss.stageFx);
    const Vec2 middle = (UIManager::Instance->Limit1 + UIManager::Instance->Limit2) / 2.f;
    EXPECT_NEAR(HeroManager::POS().y, middle.y - 1.5f, 1e-3f);
    driver->Seconds(6.f);
    while (BlowBosses(1.f) == 0) driver->Frames(1);
    EXPECT_FALSE(boss.stageFx);
  }
  EXPECT_TRUE(HeroIsFree());
  driver->Seconds(3.f);
  EXPECT_TRUE(HeroIsFree());
}

INSTANTIATE_TEST_SUITE_P(Kills, RageEnds, ::testing::Values(RageKill::ByTheHitThatStartsIt, RageKill::OnTheStage));

TEST_F(BossKinds, TheSentinelSitsAtTheArenasTopAndItsLasersGoWithTheirBeams) {
  const Vec2 low = UIManager::Instance->Limit1;
  Boss11& boss = Place<Boss11>(11, 1'000'000);
  EXPECT_LT(engine::Distance(engine::XY(boss.transform().Position()), low + Vec2{3.f, 4.f}), 1e-4f);
  const BossComponent& box = battle_world::Get().Get<BossComponent>(boss.entity);
  EXPECT_TRUE(box.IsBoxCollision);
  EXPECT_LT(engine::Distance(box.Limit1, low + Vec2{0.f, 5.3f}), 1e-4f);
  EXPECT_LT(engine::Distance(box.Limit4, low + Vec2{6.f, 2.7f}), 1e-4f);
  EXPECT_EQ(box.maxHp, 1'000'000) << "the fight's health is the one given to it";
  // The columns light 0.8 s after the skill at 1 s.
  driver->Seconds(1.9f);
  ASSERT_EQ(battle_world::Get().Count<LaserTag>(), 3);
  BlowBosses(1.f);
  ToTheEnd(boss);
  EXPECT_EQ(battle_world::Get().Count<LaserTag>(), 0);
  const int hp = HeroManager::Instance->HeroBaseProxy->CurHp();
  HeroManager::Instance->HeroBaseProxy->WUDITEST = false;
  driver->Seconds(1.f);
  EXPECT_EQ(HeroManager::Instance->HeroBaseProxy->CurHp(), hp);
}

}  // namespace
}  // namespace game
