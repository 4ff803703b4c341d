// The missions, the seven-day tasks and the patrol of the veteran's lobby, by touch through the whole game and its
// server: a daily mission and the activity box it opens, a patrol after an hour and a free quick patrol. After each,
// the client's coins and gems are the server's; a restart on the same data keeps them and the items. Pictures of
// every screen, in both languages, are kept for a person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/achievement_item.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "lobby_play_fixture.h"
#include "net/account/account_manager.h"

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
  /// Buys energy through the top bar's tip, for gems or after a video.
  void BuyEnergy(bool video) {
    Tap(Lobby().TopInfos->btn_addEnergy->object());
    Run("wait 1.5");
    game::BuyTipPanel& tip = *game::BuyTipPanel::Find();
    ASSERT_TRUE(tip.IsActive());
    ASSERT_EQ(tip.TipType(), game::BuyTipPanel::kEnergy);
    // The video runs its countdown unless the account skips it.
    Tap((video ? tip.btn_Ads : tip.btn_Buy)->object());
    Run(video ? "wait 8" : "wait 2");
    EXPECT_FALSE(tip.IsActive());
  }
  /// The day's energy purchases left, for gems and after a video, as the tip shows them.
  std::pair<int, int> EnergyPurchasesLeft() {
    Tap(Lobby().TopInfos->btn_addEnergy->object());
    Run("wait 1.5");
    game::BuyTipPanel& tip = *game::BuyTipPanel::Find();
    const std::pair<int, int> left{tip.BuyEnergyChance(), tip.AdsEnergyChance()};
    Tap(tip.button_close->object());
    Run("wait 1");
    return left;
  }
  /// The server's entry of a mission, as the missions pop-up fetched it.
  const game::account::TaskEntry* Entry(int taskId) {
    Tap(Home().Btn_Mission->object());
    Run("wait 2");
    Tap(Lobby().MissionPanel->btn_Close->object());
    Run("wait 1");
    const auto& body = game::AccountManager::Instance().TaskData->body;
    for (const auto* period : {&body->dailyTask, &body->weeklyTask}) {
      if (!*period || !(*period)->task) continue;
      for (const auto& entry : *(*period)->task) {
        if (entry.taskId == taskId) return &entry;
      }
    }
    ADD_FAILURE() << "no mission " << taskId;
    return nullptr;
  }
  int Status(int taskId) {
    const auto* entry = Entry(taskId);
    return entry ? entry->status : -1;
  }
  int Progress(int taskId) {
    const auto* entry = Entry(taskId);
    return entry ? entry->progress : -1;
  }
  /// Claims a daily or weekly mission by its claim button, scrolled to.
  void ClaimMission(int taskId, bool weekly = false) {
    Tap(Home().Btn_Mission->object());
    Run("wait 2");
    game::MissionPanel& missions = *Lobby().MissionPanel;
    if (weekly) {
      Tap(missions.btn_weekly->object());
      Run("wait 1");
    }
    const auto& rows = weekly ? missions.WeeklyItems() : missions.DailyItems();
    const auto row = std::ranges::find_if(rows, [taskId](const auto& item) {
      return item && game::Template::static_mission_data::Tables[item->OrderId].TaskId == taskId;
    });
    ASSERT_NE(row, rows.end());
    ASSERT_TRUE((*row)->CanClaim()) << taskId;
    Run("drag " + (weekly ? missions.weeklyContent : missions.dailyContent)->Parent()->Path() + " 0 1500");
    Run("wait 1");
    Tap((*row)->buttonClaim->object());
    Run("wait 2");
    EXPECT_EQ((*row)->status, 2) << taskId;
    Tap(missions.btn_Close->object());
    Run("wait 1");
  }
  /// Claims the first achievement waiting; gives its chain's group.
  int ClaimAchievement() {
    Tap(Home().Btn_Mission->object());
    Run("wait 2");
    game::MissionPanel& missions = *Lobby().MissionPanel;
    Tap(missions.button_Ach->object());
    Run("wait 1");
    const auto& rows = missions.AchItems();
    const auto row = std::ranges::find_if(rows, [](const auto& item) { return item && item->CanClaim(); });
    if (row == rows.end()) {
      ADD_FAILURE() << "no achievement waits";
      return 0;
    }
    const int group = game::Template::static_mission_data::Tables[(*row)->OrderId].TaskGroup;
    const int taskId = game::Template::static_mission_data::Tables[(*row)->OrderId].TaskId;
    Run("drag " + missions.achContent->Parent()->Path() + " 0 3000");
    Run("wait 1");
    Tap((*row)->buttonClaim->object());
    TakeReward();
    claimedAchievement = taskId;
    if (missions.IsActive()) Tap(missions.btn_Close->object());
    Run("wait 1");
    return group;
  }
  /// The chain of that group no longer offers the task claimed.
  bool AchievementClaimed(int group) {
    Tap(Home().Btn_Mission->object());
    Run("wait 2");
    Tap(Lobby().MissionPanel->btn_Close->object());
    Run("wait 1");
    for (const auto& entry : *game::AccountManager::Instance().TaskData->body->achievement) {
      const int key = game::TabGet::Get_static_mission_data_ORDERID(entry.taskId);
      if (key == 0 || game::Template::static_mission_data::Tables[key].TaskGroup != group) continue;
      return entry.taskId != claimedAchievement || entry.status == 2;
    }
    return true;
  }
  void OpenNoviceTasks() {
    Tap(Home().Btn_Active->object());
    Run("wait 1");
    Tap(Home().Btn_NoviceTask->object());
    Run("wait 2");
    ASSERT_TRUE(Lobby().NoviceTaskPanel->IsActive());
  }
  int claimedAchievement = 0;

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
  const int gems = game::PlayerData::Gem;
  Tap(*missions.dailyTrack->boxes->FindChild("Box1"));
  TakeReward();
  EXPECT_GT(game::PlayerData::Gem, gems);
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

// Energy bought by both ways, ten draws, the energy and draw missions of the day and the week and an achievement; then
// the clock over a midnight, a Monday, the seven-day event's eighth day and the first of a month, each restart finding
// renewed what that turn renews and nothing else.
TEST_F(TasksPlayTest, EachTurnOfTheClockRenewsItsOwnCountsAndTheClaimsAndEnergyOutliveARestart) {
  namespace clock = engine::wall_clock;
  constexpr int kEnergyMission = 1011, kDrawMission = 1004, kWeeklyDraws = 2004;
  Launch();
  // The veteran's seven-day event started as the account was made, moments ago.
  const std::int64_t eventStart = clock::NowMs();

  // Energy for gems, then after a video, by the top bar's plus.
  const int energy = game::PlayerData::Energy;
  BuyEnergy(false);
  BuyEnergy(true);
  EXPECT_EQ(game::PlayerData::Energy, energy + 30 + 10);
  ExpectBooksAgree("the energy", true);
  Shot("energy-bought");

  // Ten draws from the hero box: a day's draw, a week's five and an achievement's five.
  Tap(Lobby().DownBtns->shopBtn->object());
  Run("wait 1");
  Tap(game::ShopView::Instance->AllDraw()[2]->button_Ten->object());
  Run("wait 4");
  TakeBox();
  Tap(Lobby().DownBtns->battleBtn->object());
  Run("wait 1");
  ExpectBooksAgree("the draw");

  ClaimMission(kEnergyMission);
  ClaimMission(kDrawMission);
  ClaimMission(kWeeklyDraws, true);
  EXPECT_EQ(Progress(kWeeklyDraws), 10);
  ExpectBooksAgree("the missions", true);

  // The first achievement waiting, whose chain then moves on.
  const int chain = ClaimAchievement();
  ExpectBooksAgree("the achievement", true);

  // A restart keeps the claims, the energy and the day's purchases left.
  const int energyHeld = game::PlayerData::Energy;
  ExpectRestartKeeps();
  EXPECT_EQ(game::PlayerData::Energy, energyHeld);
  ExpectBooksAgree("the restart", true);
  EXPECT_EQ(EnergyPurchasesLeft(), (std::pair{2, 1}));
  EXPECT_EQ(Status(kEnergyMission), 2);
  EXPECT_EQ(Status(kDrawMission), 2);
  EXPECT_EQ(Status(kWeeklyDraws), 2);

  // Midnight: the day's missions and purchases renew; the week's progress stays.
  MoveTo(clock::StartOfDay(clock::NowMs(), 1));
  Launch(clock::NowMs());
  ExpectBooksAgree("the next day", true);
  EXPECT_EQ(EnergyPurchasesLeft(), (std::pair{3, 2}));
  EXPECT_EQ(Status(kEnergyMission), 0);
  EXPECT_EQ(Status(kDrawMission), 0);
  EXPECT_EQ(Progress(kWeeklyDraws), 10) << "the week goes on";
  EXPECT_EQ(Status(kWeeklyDraws), 2);
  EXPECT_TRUE(AchievementClaimed(chain));

  // Monday: the week's progress starts again; the event's seventh day is still on.
  MoveTo(clock::StartOfWeek(clock::NowMs(), 1));
  Launch(clock::NowMs());
  EXPECT_EQ(Progress(kWeeklyDraws), 0);
  EXPECT_EQ(Status(kWeeklyDraws), 0);
  OpenNoviceTasks();
  EXPECT_EQ(Lobby().NoviceTaskPanel->NowUnlockDay(), 6);

  // The eighth day: the day stays on the seventh page.
  MoveTo(eventStart + 7 * clock::kDayMs);
  Launch(clock::NowMs());
  OpenNoviceTasks();
  EXPECT_EQ(Lobby().NoviceTaskPanel->NowUnlockDay(), 6);
  EXPECT_EQ(Lobby().NoviceTaskPanel->SelectedTab(), 6);
  Shot("seven-day-eighth-day");
  Tap(Lobby().NoviceTaskPanel->btn_Close->object());
  Run("wait 1");

  // The first of a month renews the day as any midnight does, and keeps the achievements.
  BuyEnergy(false);
  MoveTo(clock::StartOfMonth(clock::NowMs(), 1));
  Launch(clock::NowMs());
  EXPECT_EQ(EnergyPurchasesLeft(), (std::pair{3, 2}));
  EXPECT_TRUE(AchievementClaimed(chain));
  ExpectBooksAgree("the new month", true);
}

}  // namespace
