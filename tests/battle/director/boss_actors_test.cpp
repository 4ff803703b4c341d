// The first chapters' bosses in the real battle scene, with the director stilled: the volley boss's spread and
// burst, the summoner's walk, summon and volley, and deaths that end what was under way and are never replayed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/director/boss_factory.h"
#include "battle/director/bosses/boss1.h"
#include "battle/director/bosses/boss5.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "drive/driver.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/track_entry.h"
#include "engine/core/error.h"
#include "engine/ecs/transform.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"

namespace game {
namespace {

using engine::Vec3;

class BossActors : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    Start(/*still=*/true);
  }
  /// A boss of `kind` placed as the boss intro places it, two units above the hero.
  template <class Kind>
  Kind& Place(int kind, int dmg = 10) {
    const Vec3 at = HeroManager::POS() + Vec3{0.f, 2.f, 0.f};
    engine::Object& figure = engine::Instantiate(BossFactory::InsBoss(kind));
    figure.transform().SetPosition(at);
    Kind& actor = figure.Require<Kind>();
    actor.Init(kind, 100, dmg, 1.f, BossFactory::InsEntityBoss(kind, at, 1.f), Spawner::Instance->EntityManagerProxy());
    return actor;
  }
  static int Bullets() { return battle_world::Get().Count<BossBulletTag>(); }
  static std::string Clip(BossBase& boss) { return std::string(boss.spin->CurrentAnimation(0)); }
};

TEST_F(BossActors, TheVolleyBossSpreadsThreeThenBurstsSixAndItsDeathEndsTheBurst) {
  // The hero cannot be hurt, so that the bullets that reach it stay on the field.
  HeroManager::Instance->InvincibleSwitch = true;
  Boss1& boss = Place<Boss1>(1);
  driver->Seconds(1.9f);
  EXPECT_EQ(Bullets(), 0);
  driver->Seconds(0.2f);
  EXPECT_EQ(Bullets(), 3);
  EXPECT_EQ(Clip(boss), "Attack");
  // The spread's bullets live eight seconds: by the burst at 10 s they are gone.
  driver->Seconds(8.f + 0.3f * 2.f);
  EXPECT_EQ(Bullets(), 3) << "the burst's first three shots";
  boss.Dead();
  driver->Seconds(1.f);
  EXPECT_EQ(Bullets(), 3);
  EXPECT_EQ(Clip(boss), "Die");
  HeroManager::Instance->InvincibleSwitch = false;
}

TEST_F(BossActors, TheSummonerWalksThenSummonsEightOnItsRingThenFiresSixWeakerShots) {
  HeroManager::Instance->InvincibleSwitch = true;
  UIManager::Instance->bossFightMidPoint = HeroManager::POS();
  Boss5& boss = Place<Boss5>(5, 7);
  const Vec3 start = boss.transform().Position();
  driver->Seconds(1.5f);
  EXPECT_EQ(Clip(boss), "Move");
  EXPECT_LT(engine::Distance(boss.transform().Position(), HeroManager::POS()),
            engine::Distance(start, HeroManager::POS()));
  // The walk of two units ends at 3 s, then it idles for one before it summons.
  driver->Seconds(2.6f);
  EXPECT_EQ(Clip(boss), "Attack");
  engine::animation::TrackEntry* summon = boss.spin->Current(0);
  ASSERT_NE(summon, nullptr);
  const float toEnd = summon->Duration() - summon->Time();
  driver->Seconds(toEnd + 0.4f);
  EXPECT_EQ(battle_world::Get().Count<EnemyComponent>(), 0);
  driver->Seconds(0.2f);
  int summoned = 0;
  battle_world::Get().Each<engine::ecs::Translation, engine::ecs::With<EnemyComponent>>(
      [&](engine::ecs::Entity, const engine::ecs::Translation& place) {
        ++summoned;
        // They have walked toward the hero, at the middle, for a tenth of a second.
        EXPECT_NEAR(engine::Distance(engine::XY(place.value), engine::XY(UIManager::Instance->bossFightMidPoint)), 2.5f,
                    0.2f);
      });
  EXPECT_EQ(summoned, 8);
  // Two seconds after the summon's end comes the volley, a shot each
  // 1.2 s of 60 % of the damage.
  driver->Seconds(1.3f);
  const int before = Bullets();
  driver->Seconds(0.2f);
  EXPECT_EQ(Bullets(), before + 1);
  battle_world::Get().Each<BossBulletTag>([](engine::ecs::Entity, BossBulletTag& shot) { EXPECT_EQ(shot.Damage, 4); });
  // Killed in the volley, it fires no more.
  boss.Dead();
  driver->Seconds(3.f);
  EXPECT_EQ(Bullets(), before + 1);
  HeroManager::Instance->InvincibleSwitch = false;
}

TEST_F(BossActors, ASummonersDeathReportedAgainAfterItsClipStillEndsTheFight) {
  Boss5& actor = Place<Boss5>(5);
  const engine::Ref<engine::Object> boss = &actor.object();
  driver->Seconds(0.5f);
  actor.Dead();
  ASSERT_TRUE(actor.spin && actor.spin->Current(0));
  // "Die" has played and the end is scheduled when the hit system reports the death once more.
  driver->Seconds(actor.spin->Current(0)->Duration() + 0.1f);
  ASSERT_TRUE(boss);
  actor.Dead();
  driver->Seconds(1.5f);
  EXPECT_FALSE(boss);
  EXPECT_EQ(LevelManager::Instance->BossIndex, 1);
}

}  // namespace
}  // namespace game
