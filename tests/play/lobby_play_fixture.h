// The veteran's lobby through the whole game and its server, for the runs that buy and claim by touch: launches
// on one data folder (a second launch is a restart), taps, pictures for a person to look at when HORDEFALL_SHOTS
// names a folder, the reward pop-up pressed through, and the client's books held against the server's.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"

namespace game::testing {

/// What the client holds, to be compared with the server's books and with a later launch.
struct Holdings {
  int coins = 0, gems = 0, items = 0, whiteKeys = 0, bottles = 0;
  bool operator==(const Holdings&) const = default;
};

inline Holdings Held() {
  const auto& props = PlayerData::PropsData;
  return {.coins = PlayerData::Coin,
          .gems = PlayerData::Gem,
          .items = static_cast<int>(GameData::PlayerData->backpackItemDatas.size()),
          .whiteKeys = props ? props->AriesChestKey : 0,
          .bottles = props ? props->ExpBottle : 0};
}

class LobbyPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-{}-{}", test->name(), ::getpid());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    driver.reset();
    // The next whole-game run in this process starts from nothing, as a launch does.
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
    for (const auto& [guide, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[guide] = 0;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Launch() {
    driver.reset();
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string(), .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby 60");
    Run("wait 2");
    Run("dismiss");
  }
  void Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    EXPECT_TRUE(outcome.ok) << line << ": " << outcome.error;
  }
  void Tap(const engine::Object& object) { Run("tap " + object.Path()); }
  void Tap(const char* name) { Run(std::string("tap ") + name); }
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  static LobbyUIController& Lobby() { return *LobbyUIController::Instance; }
  /// Presses through the reward pop-up: the first press ends the pop-in, the next closes it.
  void TakeReward() {
    Run("wait 2");
    ASSERT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
    Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 0.3");
    if (Lobby().RewardOnLobbyPanel->IsActive()) Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 2");
  }
  /// The client's coins and gems are the server's.
  void ExpectBooksAgree(const char* after) {
    SCOPED_TRACE(after);
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    ASSERT_TRUE(state.contains("server_wallet"));
    EXPECT_EQ(state["wallet"]["coins"], state["server_wallet"]["coins"]);
    EXPECT_EQ(state["wallet"]["gems"], state["server_wallet"]["gems"]);
  }
  /// A restart logs in again from the server's books: the client holds what it held.
  void ExpectRestartKeeps() {
    const Holdings kept = Held();
    PlayerData::Coin = PlayerData::Gem = 0;
    Launch();
    EXPECT_EQ(Held(), kept);
    ExpectBooksAgree("the restart");
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

}  // namespace game::testing
