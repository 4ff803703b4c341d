// The new player's road through the real game and its server: the first launch goes straight into chapter 1, the
// battle's result leads to the lobby, which applies the reward, opens the chests as a box, announces the talents
// and leads through their tutorial to the first one, and Start there begins the next battle for its energy. A game
// killed in mid-battle offers the battle again on the next launch and goes back into it for free. The game's state is
// static, so a launch after the kill is the start scene again in the same process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "lobby/shell/item_data.h"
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
    // The next whole-game run in this process starts from nothing, as a launch does.
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    game::PlayerData::LockLevelCount = game::PlayerData::NowSelectLevel = 1;
    engine::game_time::SetScale(1.f);
    game::battle_world::Reset();
    for (const auto& [guide, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[guide] = 0;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Open() {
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
  Run("until Game\nplay 200");
  // The hero falls and the revive's countdown runs out: the lose screen, then the lobby.
  if (game::HeroManager::Instance && game::HeroManager::Instance->HeroBaseProxy) {
    game::HeroManager::Instance->HeroBaseProxy->HpChange(1'000'000);
  }
  Run("wait 12\nleave");
  ASSERT_EQ(engine::scenes::Current().Name(), "Lobby");
  Run("wait 1");
  Shot("lobby-first");
  EXPECT_EQ(game::PlayerData::NowUseRoleCharId, std::optional<std::string>("C001")) << "the first hero is in use";
  const game::ItemData& first = game::PlayerData::AllLevelMap.front();
  EXPECT_GT(first.Record, 0) << "the battle's time reached the chapter";
  if (first.Record >= 180) {
    EXPECT_EQ(first.box[0], "2") << "chest 1, earned at 180 s, was claimed";
  }
  const nlohmann::json state = nlohmann::json::parse(driver->State());
  EXPECT_EQ(state["wallet"], state["server_wallet"]) << "the reward is paid once, as the server did";

  // The chests open as a box; then the talents are announced and their tutorial leads to the first one.
  if (first.box[0] == "2") {
    Run("until Canvas/Lobby/OpenBoxPanel/button_close 10");
    Shot("lobby-box");
    Run("tap Canvas/Lobby/OpenBoxPanel/button_close");
  }
  Run("until Canvas/Lobby/UnLockTipPanel/Card/btn_Close 10\nwait 0.5");
  Shot("lobby-talent-notice");
  Run("tap Canvas/Lobby/UnLockTipPanel/Card/btn_Close\nwait 1.5");
  Shot("lobby-talent-step0");
  Run("tap Canvas/Lobby/DownBtns/Row/Talent/btn\nwait 1");
  Shot("lobby-talent-step1");
  Run("tap FirstTalent\nwait 1");
  Shot("lobby-talent-step2");
  const int coins = game::PlayerData::Coin;
  Run("tap button_unLock\nwait 2");
  Shot("lobby-talent-done");
  EXPECT_EQ(game::PlayerData::NoviceGuide["guide_talent"], 1) << "the first talent ends the tutorial";
  EXPECT_EQ(game::PlayerData::Coin, coins - 600) << "and costs its coins";

  const int energy = game::PlayerData::Energy;
  Run("battle 1 1 5");
  EXPECT_EQ(engine::scenes::Current().Name(), "Game");
  EXPECT_EQ(game::PlayerData::Energy, energy - 5) << "Start takes the chapter's energy";
}

TEST_F(LobbyRoadTest, AKilledBattleIsOfferedAgainAndResumedForNothing) {
  Run("until Game");
  Finish(0, 30);
  Run("until Lobby\nwait 2\nbattle 1 1 5\nplay 45");
  ASSERT_EQ(game::ReconnectionData::GetValue(game::ReconnectEnum::ReConnect), 1) << "the battle keeps its snapshot";
  // Killed there: the next launch opens on the start scene, with the snapshot in the preferences.
  engine::scenes::Load("Start");
  Run("until ReconnectionGamePanel\nwait 1");
  const int energy = game::PlayerData::Energy;
  Run("tap Btn_Yes\nuntil Game\nwait 1");
  EXPECT_EQ(game::PlayerData::Energy, energy) << "a resumed battle costs nothing";
  EXPECT_EQ(game::ReconnectionData::GetValue(game::ReconnectEnum::ReConnect), 1) << "the battle rebuilds from it";
}

}  // namespace
