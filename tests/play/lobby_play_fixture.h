// The veteran's lobby through the whole game and its server, for the runs that buy and claim by touch: launches
// on one data folder (a second launch is a restart), taps, pictures for a person to look at when HORDEFALL_SHOTS
// names a folder, the reward pop-up pressed through, and the client's books held against the server's.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/char_show_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/open_box_panel.h"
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
    // The veteran holds the pro card, which skips videos.
    PlayerData::MonthCardPro = 0;
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
    for (const auto& [guide, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[guide] = 0;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// Starts the game on the same data; `nowMs` continues the clock of an earlier run (0: the driver's start).
  void Launch(std::int64_t nowMs = 0) {
    driver.reset();
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string(), .account = account}, error);
    ASSERT_TRUE(driver) << error;
    // Before the first frame, so that the login already sees the later moment.
    if (nowMs != 0) engine::wall_clock::Simulate(nowMs);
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
  /// The client's coins and gems are the server's, and with `energy` its energy too.
  void ExpectBooksAgree(const char* after, bool energy = false) {
    SCOPED_TRACE(after);
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    ASSERT_TRUE(state.contains("server_wallet"));
    EXPECT_EQ(state["wallet"]["coins"], state["server_wallet"]["coins"]);
    EXPECT_EQ(state["wallet"]["gems"], state["server_wallet"]["gems"]);
    if (energy) {
      EXPECT_EQ(state["wallet"]["energy"], state["server_wallet"]["energy"]);
    }
  }
  /// Moves the clock a minute past `turnMs`, a day at most a command, as a player away that long.
  void MoveTo(std::int64_t turnMs) {
    constexpr std::int64_t kDaySeconds = 86'400;
    for (std::int64_t left = (turnMs - engine::wall_clock::NowMs()) / engine::wall_clock::kSecondMs + 60; left > 0;
         left -= kDaySeconds) {
      Run(fmt::format("clock {}", std::min(left, kDaySeconds)));
    }
  }
  /// Skips the box opening's pop-in and every hero show, then closes it.
  void TakeBox() {
    Run("wait 1");
    OpenBoxPanel& box = *Lobby().OpenBoxPanel;
    ASSERT_TRUE(box.IsActive());
    for (int press = 0; press < 30 && box.IsActive(); ++press) {
      if (Lobby().CharShowPanel && Lobby().CharShowPanel->IsActive()) {
        Tap(Lobby().CharShowPanel->btn_Close->object());
      } else if (box.button_close->IsActive()) {
        Tap(box.button_close->object());
      } else if (box.button_skip->IsActive()) {
        Tap(box.button_skip->object());
      }
      Run("wait 1");
    }
    EXPECT_FALSE(box.IsActive());
  }
  /// A restart at the same moment logs in again from the server's books: the client holds what it held.
  void ExpectRestartKeeps() {
    const Holdings kept = Held();
    PlayerData::Coin = PlayerData::Gem = 0;
    Launch(engine::wall_clock::NowMs());
    EXPECT_EQ(Held(), kept);
    ExpectBooksAgree("the restart");
  }

  std::filesystem::path folder;
  /// The prepared account a launch logs in to.
  std::string account = "veteran";
  std::unique_ptr<drive::Driver> driver;
};

}  // namespace game::testing
