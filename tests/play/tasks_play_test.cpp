// The missions, the seven-day tasks and the patrol of the veteran's lobby, by touch through the whole game and its
// server: a daily mission and the activity box it opens, a patrol after an hour and a free quick patrol. After each,
// the client's coins and gems are the server's; a restart on the same data keeps them and the items. Pictures of
// every screen, in both languages, are kept for a person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"
#include "lobby/shop_tasks/point_box_track.h"

namespace {

struct Holdings {
  int coins = 0, gems = 0, items = 0, bottles = 0;
  bool operator==(const Holdings&) const = default;
};

Holdings Held() {
  const auto& props = game::PlayerData::PropsData;
  return {.coins = game::PlayerData::Coin,
          .gems = game::PlayerData::Gem,
          .items = static_cast<int>(game::GameData::PlayerData->backpackItemDatas.size()),
          .bottles = props ? props->ExpBottle : 0};
}

class TasksPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-tasks-{}", ::getpid());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    driver.reset();
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    game::PlayerData::LockLevelCount = game::PlayerData::NowSelectLevel = 1;
    for (const auto& [guide, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[guide] = 0;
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
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  static game::LobbyUIController& Lobby() { return *game::LobbyUIController::Instance; }
  static game::LobbyView& Home() { return *Lobby().LobbyView; }
  /// Presses through the reward pop-up: the first press ends the pop-in, the next closes it.
  void TakeReward() {
    Run("wait 2");
    ASSERT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
    Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 0.3");
    if (Lobby().RewardOnLobbyPanel->IsActive()) Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 2");
  }
  void ExpectBooksAgree(const char* after) {
    SCOPED_TRACE(after);
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    ASSERT_TRUE(state.contains("server_wallet"));
    EXPECT_EQ(state["wallet"]["coins"], state["server_wallet"]["coins"]);
    EXPECT_EQ(state["wallet"]["gems"], state["server_wallet"]["gems"]);
  }
  void CloseLevelUps() {
    for (int level = 0; level < 100 && Lobby().LevelUpPanel->IsActive(); ++level) {
      Tap(Lobby().LevelUpPanel->btn_Close->object());
      Run("wait 1.2");
    }
    EXPECT_FALSE(Lobby().LevelUpPanel->IsActive());
  }
  /// Pictures of the missions' three tabs and the seven-day tasks; `suffix` names the language.
  void ShootTasks(const std::string& suffix) {
    Tap(Home().Btn_Mission->object());
    Run("wait 2");
    Shot("missions-daily" + suffix);
    game::MissionPanel& missions = *Lobby().MissionPanel;
    Tap(missions.btn_weekly->object());
    Run("wait 1");
    Shot("missions-weekly" + suffix);
    Tap(missions.button_Ach->object());
    Run("wait 1");
    Shot("missions-achievements" + suffix);
    Tap(missions.btn_Close->object());
    Run("wait 1");
    Lobby().NoviceTaskPanel->OpenPanel();
    Run("wait 2");
    Shot("seven-day" + suffix);
    Tap(Lobby().NoviceTaskPanel->btn_Close->object());
    Run("wait 1");
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(TasksPlayTest, AMissionItsBoxAPatrolAndAQuickPatrolKeepTheClientAndTheServerAgreedAcrossARestart) {
  Launch();

  // The daily log-in mission, done by logging in; its points open the first activity box.
  Tap(Home().Btn_Mission->object());
  Run("wait 2");
  game::MissionPanel& missions = *Lobby().MissionPanel;
  const auto& daily = missions.DailyItems();
  const auto done = std::ranges::find_if(daily, [](const auto& row) { return row && row->CanClaim(); });
  ASSERT_NE(done, daily.end()) << "the log-in mission waits";
  // The done rows follow the nine not done: the list is scrolled to them.
  Run("drag " + missions.dailyContent->Parent()->Path() + " 0 1500");
  Run("wait 1");
  Tap((*done)->buttonClaim->object());
  Run("wait 2");
  EXPECT_EQ((*done)->status, 2);
  ExpectBooksAgree("the mission");
  Shot("missions-claimed");
  ASSERT_TRUE(missions.dailyTrack->AnyClaimable()) << "its points reached the first box";
  const int coins = game::PlayerData::Coin;
  Tap(*missions.dailyTrack->boxes->FindChild("Box1"));
  TakeReward();
  EXPECT_GT(game::PlayerData::Coin, coins);
  ExpectBooksAgree("the activity box");
  if (missions.IsActive()) Tap(missions.btn_Close->object());
  Run("wait 1");

  // An hour of patrol, then a free quick patrol.
  Run("clock 3600");
  Tap(Home().Btn_Patrol->object());
  Run("wait 2");
  game::PatrolPanel& patrol = *Lobby().PatrolPanel;
  ASSERT_TRUE(patrol.IsActive());
  Shot("patrol");
  const Holdings beforePatrol = Held();
  Tap(patrol.btn_get->object());
  TakeReward();
  EXPECT_GT(game::PlayerData::Coin, beforePatrol.coins);
  ExpectBooksAgree("the patrol");
  EXPECT_GT(Held().bottles, beforePatrol.bottles) << "the hour's bottles are taken in at once";
  // An hour's experience raises the player by many levels, each with its pop-up.
  CloseLevelUps();
  Tap(Home().Btn_Patrol->object());
  Run("wait 2");
  Tap(patrol.btn_quickPatrol->object());
  Run("wait 2");
  game::QuickPatrolPanel& quick = *patrol.QuickPatrolPanel;
  ASSERT_TRUE(quick.IsActive());
  Shot("quick-patrol");
  const Holdings beforeQuick = Held();
  Tap(quick.btn_get->object());
  TakeReward();
  EXPECT_GT(game::PlayerData::Coin, beforeQuick.coins);
  ExpectBooksAgree("the quick patrol");
  CloseLevelUps();

  if (std::getenv("HORDEFALL_SHOTS")) {
    ShootTasks("");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::CHINESE);
    game::MultilingualManager::RefreshView();
    ShootTasks("-zh");
    Tap(Home().Btn_Patrol->object());
    Run("wait 2");
    Shot("patrol-zh");
    Tap(patrol.btn_quickPatrol->object());
    Run("wait 2");
    Shot("quick-patrol-zh");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::ENGLLISH);
    game::MultilingualManager::RefreshView();
  }

  // A restart logs in again from the server's books.
  const Holdings kept = Held();
  game::PlayerData::Coin = game::PlayerData::Gem = 0;
  Launch();
  EXPECT_EQ(Held(), kept);
  ExpectBooksAgree("the restart");
}

}  // namespace
