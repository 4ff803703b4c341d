// The missions pop-up in the real lobby scene against a scripted server: a destroyed row leaves the player's task
// list and the go buttons' binding passes over it; a claimed achievement follows its own chain wherever the answer
// now lists it; achievement rows that no listed chain binds stay out of sight; a claimed mission's medals fly to the
// points, and its button waits for them; each claim is reported once; a shop mission's go button opens the shop tab
// of its task, and the gold challenge's opens it only once the home tab's entry is unlocked; each track keeps its
// last box's reward in sight; a box's claim covers the lobby until it is answered, and a preview sizes its icons
// alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_scene_fixture.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shop_tasks/achievement_item.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/task_go_buttons.h"
#include "lobby/shop_tasks/point_box_track.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/http/http_server_manager.h"

namespace game {
namespace {

constexpr const char* kTaskData = "/game/getTaskData";
constexpr const char* kTaskClaim = "/game/receiveTaskAward";
constexpr const char* kBoxClaim = "/game/receiveActiveAward";

std::string Entry(int taskId, int status) {
  return R"({"taskId":)" + std::to_string(taskId) + R"(,"targetType":21,"target":500,"progress":500,"status":)" +
         std::to_string(status) + "}";
}

std::string Period(int firstTask, int status = 0, int points = 0, const char* boxes = "[0,0,0,0,0]") {
  return R"({"active":)" + std::to_string(points) + R"(,"activeReward":)" + boxes + R"(,"task":[)" +
         Entry(firstTask, status) + "]}";
}

class MissionsTest : public testing::LobbySceneTest {
 protected:
  /// Fetches the missions with this achievement list and opens the pop-up.
  void Open(const std::string& achievements, int firstDailyStatus = 0, int firstDaily = 1001,
            const std::string& daily = "") {
    Script(
        kTaskData,
        testing_http::Answer(
            200, testing::Envelope(R"({"dailyTask":)" + (daily.empty() ? Period(firstDaily, firstDailyStatus) : daily) +
                                   R"(,"weeklyTask":)" + Period(2001) + R"(,"achievement":[)" + achievements + "]}")));
    int fetched = 0;
    Account().GetTaskData(engine::Action::Unowned([&fetched] { ++fetched; }));
    Settle();
    ASSERT_EQ(fetched, 1);
    Panel().OpenPanel();
    Run(1.f);
  }
  static MissionPanel& Panel() { return *Lobby().MissionPanel; }
  /// How many "mission" events reported the claim of `taskId`.
  std::size_t ClaimReports(int taskId) const {
    const std::string report = "mission: level_int=0 mission_id=" + std::to_string(taskId) + " mission_type=3";
    return static_cast<std::size_t>(std::ranges::count(Events(), report));
  }
  static std::vector<engine::Ref<AchievementItem>> ShownAchievements() {
    std::vector<engine::Ref<AchievementItem>> shown;
    for (const auto& row : Panel().AchItems()) {
      if (row && row->IsActive()) shown.push_back(row);
    }
    return shown;
  }
};

TEST_F(MissionsTest, ADestroyedRowLeavesTheTaskListAndTheGoButtonsPassOverIt) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open(Entry(4021, 0));
  auto& all = GameData::PlayerData->AllTask;
  ASSERT_FALSE(all.empty());
  const engine::Ref<MissionItem> gone = Panel().DailyItems().front();
  const std::size_t before = all.size();
  gone->object().Destroy();
  Frames(1);
  EXPECT_EQ(all.size(), before - 1);
  EXPECT_TRUE(std::ranges::none_of(all, [](const auto& row) { return !row; })) << "no dead row stays listed";
  // A row of the hidden weekly tab goes too; binding again reads no row that has gone (a read of one would be an
  // engine error) and drops it.
  Panel().WeeklyItems().front()->object().Destroy();
  Frames(1);
  TaskGoButtons::InitTaskBtn();
  EXPECT_TRUE(std::ranges::none_of(all, [](const auto& row) { return !row; }));
  Panel().Refresh();
}

TEST_F(MissionsTest, AShopMissionsGoButtonOpensTheShopTabOfItsTask) {
  // A chest mission leads to the chests, a daily-goods mission to the daily goods.
  struct Case {
    int taskId;
    int shopTab;
  };
  for (const Case c : {Case{1006, ShopView::kChest}, Case{1004, ShopView::kSales}}) {
    SCOPED_TRACE(c.taskId);
    Load({testing::Level(1, "0|0|0", 200)});
    Open(Entry(4021, 0), 0, c.taskId);
    const auto& rows = Panel().DailyItems();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& item) { return item && item->OrderId == c.taskId % 1000; });
    ASSERT_NE(row, rows.end());
    (*row)->buttonGo->Click();
    Run(1.f);
    EXPECT_EQ(Lobby().ShownView(), ViewType::Shop);
    ASSERT_TRUE(ShopView::Instance);
    EXPECT_EQ(ShopView::Instance->ShownTab(), c.shopTab);
  }
}

TEST_F(MissionsTest, AClaimedMissionSendsItsMedalsToThePointsAndTakesPressesAgainOnlyAsTheyLand) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open("", 1);
  const auto& daily = Panel().DailyItems();
  const auto done = std::ranges::find_if(daily, [](const auto& row) { return row && row->CanClaim(); });
  ASSERT_NE(done, daily.end());
  MissionItem& row = **done;
  // The claim's second fetch finds it claimed.
  Script(kTaskData,
         testing_http::Answer(200, testing::Envelope(R"({"dailyTask":)" + Period(1001, 2) + R"(,"weeklyTask":)" +
                                                     Period(2001) + R"(,"achievement":[]})")));
  row.buttonClaim->Click();
  row.buttonClaim->Click();
  for (int frame = 0; frame < 60 && SentTo(kTaskClaim) == 0; ++frame) Frames(1);
  Settle();
  Settle();
  Frames(2);
  EXPECT_EQ(SentTo(kTaskClaim), 1u) << "a double tap claims once";
  EXPECT_EQ(ClaimReports(1001), 1u);
  EXPECT_EQ(row.status, 2);
  EXPECT_EQ(Lobby().UIFX_ItemFlock->Active().size(), std::size_t{UIFX_ItemFlock::kIcons}) << "medals in flight";
  EXPECT_FALSE(row.buttonClaim->interactable) << "until they land";
  Run(1.5f);
  EXPECT_TRUE(row.buttonClaim->interactable);
}

TEST_F(MissionsTest, AClaimedAchievementFollowsItsOwnChainWhereverTheAnswerListsIt) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open(Entry(4021, 1) + "," + Entry(4031, 0));
  Panel().PressTab(3);
  Run(1.f);
  const auto shown = ShownAchievements();
  const auto claimable = std::ranges::find_if(shown, [](const auto& row) { return row->OrderId == 21; });
  ASSERT_NE(claimable, shown.end());
  AchievementItem& row = **claimable;
  ASSERT_TRUE(row.CanClaim());

  // The other chain now stands where this one stood.
  Script(kTaskClaim, testing_http::Answer(200, testing::Envelope(R"({"reward":{"diamond":5},"achievement":[)" +
                                                                 Entry(4031, 0) + "," + Entry(4022, 0) + "]}")));
  row.buttonClaim->Click();
  row.buttonClaim->Click();
  Settle();
  Run(1.f);
  EXPECT_EQ(SentTo(kTaskClaim), 1u) << "a double tap claims once";
  EXPECT_EQ(ClaimReports(4021), 1u);
  EXPECT_EQ(row.OrderId, 22) << "the next step of group 402, not the entry now at the old place";
  EXPECT_EQ(row.index, 1);
  EXPECT_EQ(row.status, 0);
}

TEST_F(MissionsTest, AchievementRowsNoListedChainBindsStayHidden) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open(Entry(4021, 0));
  Panel().PressTab(3);
  Run(1.f);
  EXPECT_EQ(ShownAchievements().size(), Panel().AchItems().size()) << "every visible chain binds a row";

  Open("");
  Panel().PressTab(3);
  Run(1.f);
  EXPECT_TRUE(ShownAchievements().empty()) << "an empty list binds no row";
  for (const auto& row : Panel().AchItems()) EXPECT_FALSE(row->bound);
}

TEST_F(MissionsTest, TheGoldChallengesGoButtonOpensTheChallengeOnlyOnceItsEntryIsUnlocked) {
  constexpr const char* kChallengeData = "/game/getChallengeData";
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked);
    Load({testing::Level(1, "0|0|0", 0)});
    Open("");
    engine::Object* entry = Lobby().LobbyView->object().FindChild("Btn_ChallengeGame");
    ASSERT_NE(entry, nullptr);
    entry->Get<engine::ui::Image>()->material =
        locked ? engine::render::Material::Grey : engine::render::Material::Normal;
    const std::size_t asked = SentTo(kChallengeData);
    engine::ui::Button& go = *Panel().DailyItems().front()->buttonGo;
    go.onClick.Clear();
    TaskGoButtons::Bind("2", &go, nullptr);
    go.Click();
    Run(1.f);
    EXPECT_EQ(SentTo(kChallengeData), asked + (locked ? 0u : 1u));
    EXPECT_EQ(Lobby().ShownView() == ViewType::Challenge, !locked);
    EXPECT_FALSE(Panel().IsActive()) << "the missions give way either way";
  }
}

TEST_F(MissionsTest, EachTrackShowsItsLastBoxsRewardAboveIt) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open("");
  for (const PointBoxTrack* track : {Panel().dailyTrack.Get(), Panel().weeklyTrack.Get()}) {
    ASSERT_EQ(track->showFinalTrans->ChildCount(), 1);
    EXPECT_TRUE(track->showFinalTrans->Child(0).Get<RwardItem>());
  }
}

// The lobby is covered while a box's claim is out; a box not reached shows its gift in a bubble of like-sized icons,
// and takes presses again once the bubble has settled.
TEST_F(MissionsTest, ABoxClaimCoversTheLobbyUntilItsAnswerAndAPreviewSizesItsIcons) {
  Load({testing::Level(1, "0|0|0", 0)});
  Open("", 0, 1001, Period(1001, 2, 20, "[1,0,0,0,0]"));
  const auto box = [](PointBoxTrack& track, int n) -> engine::ui::Button& {
    return track.boxes->FindChild("Box" + std::to_string(n))->Require<engine::ui::Button>();
  };
  Script(kBoxClaim, testing_http::Answer(200, testing::Envelope(R"({"reward":{"diamond":5}})")));
  auto& http = net::http::HttpServerManager::Instance();
  box(*Panel().dailyTrack, 1).Click();
  for (int frame = 0; frame < 60 && http.Pending() == 0; ++frame) Frames(1);
  ASSERT_EQ(http.Pending(), 1);
  EXPECT_TRUE(Lobby().LoadingPanel->IsActive()) << "the claim is out";
  Settle();
  Frames(1);
  EXPECT_FALSE(Lobby().LoadingPanel->IsActive());
  EXPECT_EQ(SentTo(kBoxClaim), 1u);
  EXPECT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
  Lobby().RewardOnLobbyPanel->ClosePanel();
  Run(1.f);

  // The weekly boxes hold gems, which a preview shows.
  Panel().PressTab(2);
  Run(1.f);
  PointBoxTrack& track = *Panel().weeklyTrack;
  engine::ui::Button& second = box(track, 2);
  second.Click();
  Frames(10);
  EXPECT_FALSE(second.interactable) << "while the bubble pops in";
  Run(1.f);
  ASSERT_TRUE(track.showRewardTrans->ActiveInHierarchy());
  ASSERT_GT(track.rewardTrans->ChildCount(), 0);
  for (const auto& icon : track.rewardTrans->Children()) {
    EXPECT_EQ(icon->transform().Size(), engine::Vec2(100.f, 100.f));
  }
  EXPECT_TRUE(second.interactable);
  EXPECT_EQ(SentTo(kBoxClaim), 1u) << "a box not reached sends nothing";
}

}  // namespace
}  // namespace game
