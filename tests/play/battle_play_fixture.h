// The real game run by the driver for whole-game tests of a battle: a new install, or a player past the first
// battle's tutorial, with the hero's fall and the revive dialog at hand. Each game ends with no error reported and
// leaves the process as a new player again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/change_ui.h"
#include "battle/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"

namespace game::testing {

/// Leaves the process as a new player, for the next whole game run in it.
inline void ForgetTheGame() {
  // The battle's end leaves the game paused; the next game starts from the player's first second.
  engine::game_time::SetScale(1.f);
  battle_world::Reset();
  // The battle's kind is class-wide: the next game's lobby starts from a story battle's.
  GlabolData::CurMapKind = 1;
  GlabolData::CurMapID = 1;
  // The next game is a new player again: the first battle's tutorial is to come.
  for (const auto& [guide, done] : std::vector(PlayerData::NoviceGuide.begin(), PlayerData::NoviceGuide.end())) {
    PlayerData::NoviceGuide[guide] = 0;
  }
}

class BattlePlayTest : public ::testing::Test {
 protected:
  void TearDown() override { Close(); }
  /// A new install, run until its first battle has loaded.
  void Open(std::uint64_t seed) {
    engine::TakeErrors();
    DesktopAds::Settings::Reset();
    std::string error;
    driver = drive::Driver::Open({.seed = seed}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Game");
  }
  void Close() {
    driver.reset();
    ForgetTheGame();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    ASSERT_TRUE(outcome.ok) << line << ": " << outcome.error;
  }
  nlohmann::json State() const { return nlohmann::json::parse(driver->State()); }
  nlohmann::json Battle() const { return State()["battle"]; }
  static ChangeUI& Dialog() { return UIManager::Instance->chancePanelGO->Require<ChangeUI>(); }
  /// The hero falls as from a killing blow.
  static void Fall() { HeroManager::Instance->HeroBaseProxy->HpChange(1'000'000); }

  std::unique_ptr<drive::Driver> driver;
};

}  // namespace game::testing
