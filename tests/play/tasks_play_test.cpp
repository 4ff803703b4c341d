// The missions, the seven-day tasks and the patrol of the veteran's lobby, by touch through the whole game and its
// server: a daily mission and the activity box it opens, a patrol after an hour and a free quick patrol. After each,
// the client's coins and gems are the server's; a restart on the same data keeps them and the items. Pictures of
// every screen, in both languages, are kept for a person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "foundation/services/language/multilingual_manager.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "lobby_play_fixture.h"

namespace {

using game::testing::Held;
using game::testing::Holdings;

class TasksPlayTest : public game::testing::LobbyPlayTest {
 protected:
  static game::LobbyView& Home() { return *Lobby().LobbyView; }
  /// Closes the level-up pop-ups one after another.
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
  ExpectRestartKeeps();
}

}  // namespace
