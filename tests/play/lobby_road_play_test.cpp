// The new player's road through the real game and its server: the first launch goes straight into chapter 1, the
// battle's result leads to the lobby, which applies the reward, and Start there begins the next battle for its
// energy. A game killed in mid-battle offers the battle again on the next launch and goes back into it for free.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "net/account/account_manager.h"

namespace {

class LobbyRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-road-{}", ::getpid());
    std::filesystem::remove_all(folder);
    Open();
  }
  void TearDown() override {
    driver.reset();
    // The game's state is static: the next whole-game run in this process starts from nothing, as a launch does.
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    game::PlayerData::LockLevelCount = game::PlayerData::NowSelectLevel = 1;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Open() {
    driver.reset();
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string()}, error);
    ASSERT_TRUE(driver) << error;
  }
  void Run(std::string_view script) {
    std::string error;
    EXPECT_TRUE(driver->RunScript(
        script, [](const std::string&) {}, error))
        << error;
  }
  /// A folder named in HORDEFALL_SHOTS keeps a picture for a person to look at.
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  /// Ends the battle as its result screen does: the result goes to the server, then the lobby loads.
  void Finish(int won, int seconds) {
    game::AccountManager::Instance().LevelClearing(1, 1, won, seconds, 40, 0,
                                                   engine::Action::Unowned([] { engine::scenes::Load("Lobby"); }));
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(LobbyRoadTest, TheFirstBattleLeadsToTheLobbyWhoseStartBeginsTheNext) {
  Run("until Game\nwait 5");
  Finish(0, 200);
  Run("until Lobby\nwait 3");
  ASSERT_EQ(engine::scenes::Current().Name(), "Lobby");
  Shot("lobby-first");
  EXPECT_GT(game::PlayerData::Coin, 0) << "the battle's reward is applied in the lobby";
  EXPECT_EQ(game::PlayerData::AllLevelMap.front().box[0], "2") << "chest 1, earned at 180 s, was claimed";
  const nlohmann::json state = nlohmann::json::parse(driver->State());
  EXPECT_EQ(state["wallet"], state["server_wallet"]);

  const int energy = game::PlayerData::Energy;
  Run("battle 1 1 5");
  EXPECT_EQ(engine::scenes::Current().Name(), "Game");
  EXPECT_EQ(game::PlayerData::Energy, energy - 5) << "Start takes the chapter's energy";
}

TEST_F(LobbyRoadTest, AKilledBattleIsOfferedAgainAndResumedForNothing) {
  Run("until Game");
  Finish(0, 30);
  Run("until Lobby\nwait 2");
  // The first battle's tap guide, done: the next launch opens on the lobby.
  game::AccountManager::Instance().NoviceGuide("guide_control", {});
  Run("wait 1\nbattle 1 1 5\nwait 3");
  // The battle's snapshot as it stands when the game is killed.
  game::ReconnectionData::SetValue(game::ReconnectEnum::ReConnect, 1);
  game::ReconnectionData::SetValue(game::ReconnectEnum::ReConnectTimes, 1);
  game::ReconnectionData::SetValue(game::ReconnectEnum::ReLevel, 1);
  game::ReconnectionData::SetValue(game::ReconnectEnum::ReMapKind, 1);
  Run("wait 1.5");
  Open();
  Run("until ReconnectionGamePanel\nwait 1");
  const int energy = game::PlayerData::Energy;
  Run("tap Btn_Yes\nuntil Game");
  EXPECT_EQ(game::PlayerData::Energy, energy);
  EXPECT_EQ(game::ReconnectionData::GetValue(game::ReconnectEnum::ReConnect), 1);
}

}  // namespace
