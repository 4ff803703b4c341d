// Every boss kind fought in the real game: brought by the boss intro into a story battle, taken through all its
// phases (wounded past its health thresholds on the way), and killed at many seeded moments as the hits would kill
// it. Each time the battle goes on, the hero is free, armed and mortal, and once the shots in flight have expired
// nothing harmful is left on the field.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/director/bosses/boss_base.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/boss_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "battle_play_fixture.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

struct BossKind {
  int kind;
  /// Seconds of one round of all its phases.
  float cycle;
};

/// The boss's health falls to a quarter in two reports, the way hits lower it: the kinds that react one hit late see
/// the second.
constexpr float kWounded = 0.25f;
/// The boss intro: the warning, the bar, and the boss coming out.
constexpr float kIntroSeconds = 7.5f;
/// The boss bullets live eight seconds at the most.
constexpr float kShotsExpire = 8.5f;
constexpr int kKillMoments = 3;

class BossKindsPlay : public testing::BattlePlayTest, public ::testing::WithParamInterface<BossKind> {
 protected:
  static BossBase* Boss() { return engine::scenes::FindBehaviour<BossBase>(); }
  static bool Invincible(const BossBase& boss) {
    const auto* component = battle_world::Get().TryGet<BossComponent>(boss.entity);
    return component && component->isInvincible;
  }
  /// What the hit system does with a killing blow.
  static void Kill(BossBase& boss) {
    engine::ecs::World& world = battle_world::Get();
    const int maxHp = world.Get<BossComponent>(boss.entity).maxHp;
    UIManager::Instance->BossHpChange2(0, maxHp, boss.object());
    UIManager::Instance->BossDead(boss.object());
    world.Destroy(boss.entity);
  }
  static void Wound(BossBase& boss) {
    const int maxHp = battle_world::Get().Get<BossComponent>(boss.entity).maxHp;
    for (int report = 0; report < 2; ++report) {
      UIManager::Instance->BossHpChange2(static_cast<int>(kWounded * static_cast<float>(maxHp)), maxHp, boss.object());
    }
  }
  /// The autoplayer, which also picks the level-up cards that would pause the battle, until `done` holds, at most
  /// `seconds`.
  bool Until(const std::function<bool()>& done, float seconds) {
    for (float waited = 0.f; waited < seconds; waited += 0.1f) {
      if (done()) return true;
      Play(0.1f);
    }
    return done();
  }
  void Play(float seconds) { Run(fmt::format("play {}", seconds)); }
  static int Harmful() {
    engine::ecs::World& world = battle_world::Get();
    return world.Count<BossBulletTag>() + world.Count<BladeTag>() + world.Count<LaserTag>();
  }
};

TEST_P(BossKindsPlay, KilledAtAnyMomentTheBattleGoesOnAndNothingHarmfulStays) {
  const BossKind& row = GetParam();
  for (int moment = 0; moment < kKillMoments; ++moment) {
    SCOPED_TRACE(::testing::Message() << "boss " << row.kind << ", moment " << moment);
    engine::TakeErrors();
    std::string error;
    driver =
        drive::Driver::Open({.seed = static_cast<std::uint64_t>(row.kind * 10 + moment), .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby");
    Run("battle 1 1 5");
    HeroManager& hero = *HeroManager::Instance;
    hero.InvincibleSwitch = true;
    UIManager::Instance->BossAppearUI(row.kind, 1.f);
    Play(kIntroSeconds);
    BossBase* boss = Boss();
    ASSERT_NE(boss, nullptr);
    // The hero's weapons must not end the fight before the chosen moment.
    auto& health = battle_world::Get().Get<BossComponent>(boss->entity);
    health.Hp = health.maxHp = 100'000'000;
    const engine::Ref<engine::Object> fighting = &boss->object();
    // Half a round, the wound, and a round and a half more: every phase comes, some of them twice.
    Play(row.cycle / 2.f);
    Wound(*boss);
    Play(row.cycle * (1.f + engine::rng::Float(0.f, 1.f)));
    ASSERT_TRUE(fighting) << "the boss is still fighting";
    // The hits cannot reach a boss that is untouchable: the blow comes when it shows again.
    ASSERT_TRUE(Until([&] { return !Invincible(*boss); }, 15.f));
    Kill(*boss);
    ASSERT_TRUE(Until([&] { return !fighting; }, 10.f)) << "the death ends";
    Play(kShotsExpire);

    EXPECT_EQ(GameManager::GameStateProxy, GameState::Playing);
    EXPECT_EQ(LevelManager::Instance->BossIndex, 1);
    EXPECT_FALSE(UIManager::Instance->bossFight);
    EXPECT_EQ(Harmful(), 0);
    hero.InvincibleSwitch = false;
    EXPECT_TRUE(hero.FireSwitch) << "armed";
    // A card choice the last gems brought is taken first; then the stick walks the hero toward the arena's middle.
    ASSERT_TRUE(Until([] { return !UIManager::Instance->HasPanelActive(); }, 10.f));
    const engine::Vec3 before = HeroManager::POS();
    const float toward = UIManager::Instance->bossFightMidPoint.x >= before.x ? 1.f : -1.f;
    Run(fmt::format("stick {} 0", toward));
    driver->Seconds(0.5f);
    Run("stick 0 0");
    EXPECT_GT((HeroManager::POS().x - before.x) * toward, 0.05f) << "free: the stick moves it";
    Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossKindsPlay,
                         ::testing::Values(BossKind{8, 14.f},   // balls armed, chase; second set at the wound
                                           BossKind{9, 24.f},   // three random skills, 4 to 7 s each
                                           BossKind{10, 26.f},  // a wave of each skill; both loose blades
                                           BossKind{13, 33.f},  // chase, burrow, tornado, with rests
                                           BossKind{14, 24.f},  // three rushes and their eggs, two volleys
                                           BossKind{15, 4.f}),  // stands and takes hits
                         [](const auto& info) { return "Boss" + std::to_string(info.param.kind); });

}  // namespace
}  // namespace game
