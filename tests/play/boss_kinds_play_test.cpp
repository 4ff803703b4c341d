// Every boss kind fought in the real game, on a veteran account, from its wave script's boss row: it is struck down
// at seeded moments of its fight, through every phase it reaches, those with health thresholds after a wound past
// them. Each time
// the battle goes on to its next row, the hero is free, armed and mortal, and once the shots in flight have expired
// nothing harmful is left on the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../battle/director/battle_scene_director.h"
#include "../battle/director/boss_blows.h"
#include "battle/director/bosses/boss_base.h"
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/boss_components.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "foundation/state/glabol_data.h"

namespace game {
namespace {

struct Kind {
  int boss;
  /// A chapter whose wave script brings it before the third boss, whose death would win the battle.
  int chapter;
  /// Seconds of its fight, from its arrival, over which the kills are spread: one cycle of its moves or more.
  float cycle;
  /// A share of its health taken at a seeded moment before the kill, past the thresholds where it changes; 0 for
  /// none.
  float wound;
};

// One row a kind.
const Kind kKinds[] = {
    {.boss = 1, .chapter = 1, .cycle = 20.f, .wound = 0.f},
    {.boss = 5, .chapter = 1, .cycle = 30.f, .wound = 0.f},
    {.boss = 2, .chapter = 5, .cycle = 20.f, .wound = 0.f},
    {.boss = 3, .chapter = 6, .cycle = 20.f, .wound = 0.f},
    {.boss = 4, .chapter = 8, .cycle = 12.f, .wound = 0.f},
    {.boss = 6, .chapter = 10, .cycle = 40.f, .wound = 0.f},
    {.boss = 7, .chapter = 11, .cycle = 20.f, .wound = 0.6f},    // the rage at half health
    {.boss = 8, .chapter = 13, .cycle = 14.f, .wound = 0.3f},    // the second set of balls at 80 %
    {.boss = 9, .chapter = 15, .cycle = 24.f, .wound = 0.f},     // three random skills, 4 to 7 s each
    {.boss = 10, .chapter = 16, .cycle = 26.f, .wound = 0.75f},  // the loose blades at 60 and 30 %
    {.boss = 11, .chapter = 18, .cycle = 30.f, .wound = 0.f},
    {.boss = 13, .chapter = 20, .cycle = 33.f, .wound = 0.f},  // chase, burrow, tornado, with rests
    {.boss = 14, .chapter = 21, .cycle = 24.f, .wound = 0.f},  // three rushes and their eggs, two volleys
    {.boss = 15, .chapter = 24, .cycle = 4.f, .wound = 0.f},   // stands and takes hits
};
constexpr std::uint64_t kSeeds[] = {11, 29, 47, 83};
/// The boss intro takes about eight seconds from the row's start to the boss on the field; the level-ups of the
/// gems the hero gathers meanwhile stop the clock, so the wait is longer.
constexpr float kIntroSeconds = 40.f;
/// Boss bullets live at most eight seconds, beams five, a boss's death takes under three.
constexpr float kDrainSeconds = 12.f;
constexpr int kFarFromDeath = 100'000'000;
constexpr float kStep = 0.1f;

class BossKindsPlay : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { engine::TakeErrors(); }
  void TearDown() override {
    Close();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// A veteran's game, in the lobby.
  void Open(std::uint64_t seed) {
    ForgetGuides();
    std::string error;
    driver = drive::Driver::Open({.seed = seed, .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby");
  }
  void Close() {
    driver.reset();
    engine::game_time::SetScale(1.f);
    battle_world::Reset();
    GlabolData::InHexCheck = false;
    GlabolData::OverrideZ = 0.f;
    ForgetGuides();
  }
  void Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    ASSERT_TRUE(outcome.ok) << line << ": " << outcome.error;
  }
  /// Ends the running row and starts the kind's boss row in its place.
  static void ToBossRow(int boss) {
    LevelManager& director = *LevelManager::Instance;
    director.StopRoutines();
    const auto& rows = director.LogKeepers();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      if (rows[static_cast<std::size_t>(row)].eventWave != boss) continue;
      director.curIndex = row;
      director.BeginPlay();
      return;
    }
    FAIL() << "no row of boss " << boss;
  }
  /// The hero's weapons must not end the fight before the test does.
  static void Toughen() {
    battle_world::Get().Each<BossComponent>([](engine::ecs::Entity, BossComponent& boss) {
      if (boss.maxHp == kFarFromDeath) return;
      boss.maxHp = boss.Hp = kFarFromDeath;
    });
  }
  /// The autoplayer's seconds: it dodges and picks the level-up cards. Every boss that comes is toughened.
  void Fight(float seconds) {
    for (float left = seconds; left > 0.f; left -= kStep) {
      Toughen();
      Run(fmt::format("play {}", std::min(kStep, left)));
    }
  }
  bool BossesLeft() const {
    return battle_world::Get().Count<BossComponent>() > 0 || engine::scenes::FindBehaviour<BossBase>() != nullptr;
  }

  std::unique_ptr<drive::Driver> driver;
};

TEST_P(BossKindsPlay, StruckDownAtAnyMomentTheBattleGoesOnAndNothingHarmfulIsLeft) {
  const Kind kind = GetParam();
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE(testing::Message() << "boss " << kind.boss << ", seed " << seed);
    engine::Random moments(seed * 100 + static_cast<std::uint64_t>(kind.boss));
    Open(seed);
    Run("battle 1 " + std::to_string(kind.chapter) + " 5");
    HeroManager::Instance->HeroBaseProxy->WUDITEST = true;
    ToBossRow(kind.boss);
    for (float waited = 0.f; !BossesLeft() && waited < kIntroSeconds; waited += kStep) Fight(kStep);
    ASSERT_TRUE(BossesLeft()) << "the boss has come";
    const float killAt = moments.Float(0.5f, kind.cycle);
    if (kind.wound > 0.f) {
      const float rageAt = moments.Float(0.f, killAt);
      Fight(rageAt);
      while (BlowBosses(kind.wound) == 0) Fight(kStep);
      Fight(kStep);
      BlowBosses(0.01f);
      Fight(killAt - rageAt);
    } else {
      Fight(killAt);
    }
    // Struck until no form is left: one that cannot be hurt now is struck again the next frame.
    for (int step = 0; step < 900 && BossesLeft(); ++step) {
      BlowBosses(1.f);
      Fight(kStep);
    }
    ASSERT_FALSE(BossesLeft());
    Fight(kDrainSeconds);

    const nlohmann::json battle = nlohmann::json::parse(driver->State())["battle"];
    EXPECT_EQ(battle["result"], "");
    EXPECT_EQ(LevelManager::Instance->BossIndex, 1);
    EXPECT_FALSE(LevelManager::Instance->isBossFight) << "the next row runs";
    const HeroManager& hero = *HeroManager::Instance;
    EXPECT_TRUE(hero.MoveSwitch && hero.FireSwitch && !hero.InvincibleSwitch);
    EXPECT_FALSE(GlabolData::InHexCheck);
    EXPECT_EQ(GlabolData::OverrideZ, 0.f);
    engine::ecs::World& world = battle_world::Get();
    EXPECT_EQ(world.Count<BossBulletTag>(), 0);
    EXPECT_EQ(world.Count<LaserTag>(), 0);
    EXPECT_EQ(world.Count<BladeTag>(), 0);
    Close();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BossKindsPlay, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });

}  // namespace
}  // namespace game
