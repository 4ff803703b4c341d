// The seven-day tasks and the patrol tutorial's claim in the real lobby scene against a scripted server: the bar
// of eight boxes fills by segments and a box shows what it holds; from the eighth day on the day stays the
// seventh; a claimed task moves to the claimed rows, sends its medals and gems flying and makes its box claimable, a
// box not reached previews its reward and the last shows nothing; the tutorial's coins come with the guide's report,
// once, also when the report failed first, and a later login pays its own; every chapter has its patrol rates; the
// patrol's glint sweeps across from the left each second while the panel is open, and stops with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_scene_fixture.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/missions/novice_task_info_item.h"
#include "lobby/shop_tasks/missions/novice_task_item.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/patrol/quick_patrol_panel.h"
#include "lobby/shop_tasks/point_box_track.h"

namespace game {
namespace {

constexpr std::int64_t kNow = 1'790'000'000'000;
constexpr std::int64_t kDayMs = 86'400'000;
constexpr const char* kNoviceData = "/game/getNovice7TaskData";
constexpr const char* kNoviceClaim = "/game/receiveNovice7TaskAward";
constexpr const char* kGuide = "/user/noviceGuide";

class TasksSceneTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    engine::wall_clock::Simulate(kNow);
  }
  /// The event started `days` days ago; day 1's first task waits to be claimed.
  void ScriptEvent(int days, int active) {
    std::string status = "[[1,0,0]";
    for (int day = 2; day <= 7; ++day) status += ",[0,0,0]";
    status += "]";
    Script(kNoviceData,
           testing_http::Answer(200, testing::Envelope(R"({"novice7Task":{"active":)" + std::to_string(active) +
                                                       R"(,"activeReward":[0,0,0,0,0,0,0,0],"taskStatus":)" + status +
                                                       R"(,"task":[{"targetType":2,"progress":1}],"startTime":)" +
                                                       std::to_string(kNow - days * kDayMs) + "}}")));
  }
  static NoviceTaskPanel& Novice() { return *Lobby().NoviceTaskPanel; }
};

TEST_F(TasksSceneTest, TheBarFillsBySegmentsForTheSevenDayBoxesAndByAHundredPointsForMissions) {
  // The seven-day row's thresholds are 10|20|40|60|80|100|140|210.
  const std::vector<int> t = PointBoxTrack::Thresholds(3);
  ASSERT_EQ(t.size(), 8u);
  struct Case {
    int points;
    bool even;
    float fill;
  };
  const Case cases[] = {
      {0, true, 0.f},      {5, true, 0.0625f}, {10, true, 0.125f}, {15, true, 0.1875f}, {30, true, 0.3125f},
      {140, true, 0.875f}, {210, true, 1.f},   {400, true, 1.f},   {50, false, 0.5f},   {150, false, 1.f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PointBoxTrack::Fill(c.points, t, c.even), c.fill) << c.points << " points";
  }
  EXPECT_EQ(PointBoxTrack::Fill(3, {}, true), 0.f) << "an empty track";

  // What a box shows before it opens: the seven-day boxes hold gems and a white key, the daily ones gems up to a
  // last box of a white key.
  const account::Reward seventh = PointBoxTrack::PreviewReward(3, 0, true);
  EXPECT_EQ(seventh.diamond, 20);
  EXPECT_EQ(seventh.whiteSheepKey, 1);
  EXPECT_EQ(PointBoxTrack::PreviewReward(1, 0, false).diamond, 10);
  EXPECT_EQ(PointBoxTrack::PreviewReward(1, 4, false).whiteSheepKey, 1);
  EXPECT_EQ(PointBoxTrack::PreviewReward(3, 99, true).diamond, 0) << "no such box";
}

TEST(NoviceDayIndex, CountsWholeDaysAndStaysOnTheSeventhPage) {
  const std::pair<std::int64_t, int> cases[] = {
      {0, 0},          {kDayMs - 1, 0},     {kDayMs, 1},     {6 * kDayMs + 5, 6},
      {7 * kDayMs, 6}, {8 * kDayMs + 1, 6}, {40 * kDayMs, 6}};
  for (const auto& [elapsed, day] : cases) {
    EXPECT_EQ(NoviceTaskPanel::DayIndex(kNow - elapsed, kNow), day) << elapsed << " ms in";
  }
}

TEST_F(TasksSceneTest, FromTheEighthDayTheSeventhTabIsSelectedAndAClaimMovesTheRowAndOpensABox) {
  ScriptEvent(9, 5);
  Load({testing::Level(1, "0|0|0", 0)});
  Novice().OpenPanel();
  Settle();
  Run(1.f);
  ASSERT_EQ(SentTo(kNoviceData), 1u);
  EXPECT_EQ(Novice().NowUnlockDay(), 6);
  EXPECT_EQ(Novice().SelectedTab(), 6);
  EXPECT_TRUE(Novice().HasTaskFinish(8)) << "day 1's task waits; the day past the pages reads no page";

  NoviceTaskInfoItem& day1 = *Novice().Pages().front();
  auto rows = day1.object().GetAllInChildren<NoviceTaskItem>(true);
  ASSERT_EQ(rows.size(), 3u);
  // Day 1's first task: key 33.
  NoviceTaskItem& first = **std::ranges::find_if(rows, [](const auto& row) { return row->OrderId == 33; });
  EXPECT_EQ(first.object().Parent(), day1.DoneTrans.Get());
  EXPECT_EQ(first.nowValue, 1) << "progress by target type";

  Unscript();
  Novice().OnClickBtnDownBtns(0);
  Run(1.f);
  EXPECT_TRUE(day1.IsActive());
  first.buttonClaim->Click();
  first.buttonClaim->Click();
  for (int frame = 0; frame < 60 && SentTo(kNoviceClaim) == 0; ++frame) Frames(1);
  Settle();
  Frames(2);
  // No pop-up: medals fly to the points and gems to the top bar, and the button waits for them.
  EXPECT_EQ(Lobby().UIFX_ItemFlock->Active().size(), std::size_t{2 * UIFX_ItemFlock::kIcons});
  EXPECT_FALSE(Lobby().RewardOnLobbyPanel->IsActive());
  EXPECT_FALSE(first.buttonClaim->interactable);
  Run(1.5f);
  EXPECT_TRUE(first.buttonClaim->interactable);
  EXPECT_EQ(SentTo(kNoviceClaim), 1u) << "a double tap claims once";
  EXPECT_EQ(first.status, 2);
  EXPECT_EQ(first.object().Parent(), day1.GotTrans.Get());
  const auto& event = *Account().Novice7TaskData->body->novice7Task;
  EXPECT_EQ(event.active, 15);
  EXPECT_EQ((*event.activeReward)[0], 1) << "10 points reached the first box";
  EXPECT_EQ((*event.activeReward)[1], 0);
  EXPECT_EQ((*event.taskStatus)[0][0], 2) << "the cached record learns of the claim";

  // A box not yet reached shows its reward over it; the last box shows nothing and takes presses again.
  PointBoxTrack& track = *Novice().track;
  const auto box = [&](int n) -> engine::ui::Button& {
    return track.boxes->FindChild("Box" + std::to_string(n))->Require<engine::ui::Button>();
  };
  box(2).Click();
  Run(1.f);
  EXPECT_TRUE(track.showRewardTrans->ActiveInHierarchy());
  EXPECT_EQ(track.rewardTrans->ChildCount(), 2) << "gems and a white key";
  track.btn_closeRewardShow->Click();
  Frames(1);
  EXPECT_FALSE(track.showRewardTrans->ActiveInHierarchy());
  box(8).Click();
  Run(1.f);
  EXPECT_FALSE(track.showRewardTrans->ActiveInHierarchy());
  EXPECT_TRUE(box(8).interactable);
}

TEST_F(TasksSceneTest, EveryChapterHasPatrolRatesAtEachChestTier) {
  Load({testing::Level(1, "0|0|0", 0)});
  for (const auto& chapter : Template::static_level_info::Tables) {
    for (int tier = 1; tier <= 3; ++tier) {
      EXPECT_NE(TabGet::Get_static_award_level_ORDERID(chapter.LevelId, tier), 0) << chapter.LevelId << "/" << tier;
    }
  }
}

TEST_F(TasksSceneTest, ALockedQuickPatrolStaysGreyedAfterItsPressAndSendsNothing) {
  constexpr const char* kQuickClaim = "/game/receiveQuickPatrolAward";
  const auto greyed = [](const engine::ui::Button& button) {
    return button.object().Get<engine::ui::Image>()->material == engine::render::Material::Grey;
  };
  // Before the third chapter the quick patrol is locked: its press shows the locked toast only.
  Load({testing::Level(1, "0|0|0", 0)}, 2);
  PatrolPanel& patrol = *Lobby().PatrolPanel;
  PlayerData::NoviceGuide["guide_patrol"] = 1;
  patrol.OpenPanel();
  Run(1.f);
  engine::ui::Button& quick = *patrol.btn_quickPatrol;
  EXPECT_TRUE(greyed(quick));
  quick.Click();
  Run(1.f);
  EXPECT_FALSE(patrol.QuickPatrolPanel->IsActive());
  EXPECT_TRUE(greyed(quick)) << "the press gave the button back, still locked";

  // With nothing left to claim, the claim button is greyed and stays so after a press that sends nothing.
  Account().PatrolData.emplace().body.emplace().quickPatrol = account::QuickPatrol{};
  PlayerData::LockLevelCount = 3;
  patrol.OpenPanel();
  Run(1.f);
  patrol.QuickPatrolPanel->OpenPanel();
  Run(1.f);
  engine::ui::Button& get = *patrol.QuickPatrolPanel->btn_get;
  EXPECT_TRUE(greyed(get));
  get.Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kQuickClaim), 0u);
  EXPECT_TRUE(get.interactable);
  EXPECT_TRUE(greyed(get));
  PlayerData::NoviceGuide["guide_patrol"] = 0;
}

TEST_F(TasksSceneTest, ThePatrolTutorialPaysWithItsReportOnceAndAgainForTheNextLogin) {
  Load({testing::Level(1, "0|0|0", 0)});
  PatrolPanel& patrol = *Lobby().PatrolPanel;
  engine::ui::Button& get = *patrol.btn_get;
  const auto claimAfterReport = [&](bool fails) {
    PlayerData::NoviceGuide["guide_patrol"] = 0;
    patrol.OpenPanel();
    Run(1.f);
    // The server credits the tutorial's coins itself and sends no reward.
    Script(kGuide, fails ? testing_http::Answer(500, "down") : testing_http::Answer(200, testing::Envelope("{}")));
    get.Click();
    get.Click();
    Run(1.f);
    Settle();
  };

  const int coins = PlayerData::Coin;
  claimAfterReport(true);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(PlayerData::Coin, coins) << "nothing is paid before the server has it";
  Script(kGuide, testing_http::Answer(200, testing::Envelope("{}")));
  Press(*Notice(), "btn_Retry");
  Settle();
  Run(1.f);
  EXPECT_EQ(PlayerData::Coin, coins + PatrolPanel::kGuideGold);
  EXPECT_EQ(SentTo(kGuide), 2u) << "the failed report and its retry";

  // A second account in the same process reaches its own tutorial claim.
  claimAfterReport(false);
  Run(1.f);
  EXPECT_EQ(PlayerData::Coin, coins + 2 * PatrolPanel::kGuideGold);

  // Closed, the tutorial's pop-up tells an account that has not seen the novice sign-in of it.
  Account().LoginData->body->user.emplace().noviceSignIn = 0;
  Run(2.f);
  Lobby().RewardOnLobbyPanel->ClosePanel();
  Run(2.f);
  EXPECT_TRUE(Lobby().UnLockTipPanel->IsActive());
}

TEST_F(TasksSceneTest, ThePatrolsGlintSweepsAcrossEachSecondWhileThePanelIsOpen) {
  Load({testing::Level(1, "0|0|0", 0)});
  PatrolPanel& patrol = *Lobby().PatrolPanel;
  PlayerData::NoviceGuide["guide_patrol"] = 1;
  engine::Transform& glint = patrol.obj_lu->transform();
  const auto x = [&] { return glint.AnchoredPosition().x; };
  glint.SetAnchoredPosition({400.f, 0.f});
  patrol.OpenPanel();
  EXPECT_EQ(x(), 0.f) << "each opening starts it over";
  Run(0.25f);
  EXPECT_GT(x(), 0.f);
  EXPECT_LT(x(), PatrolPanel::kSweepDistance);
  // Across in the first 0.6 s, then waiting beyond the edge until the second is out.
  Run(0.5f);
  EXPECT_EQ(x(), PatrolPanel::kSweepDistance);
  Run(0.5f);
  EXPECT_LT(x(), PatrolPanel::kSweepDistance) << "the next sweep";
  EXPECT_EQ(glint.AnchoredPosition().y, 0.f);

  patrol.ClosePanel();
  const float stopped = x();
  Run(0.5f);
  EXPECT_EQ(x(), stopped);
  PlayerData::NoviceGuide["guide_patrol"] = 0;
}

}  // namespace
}  // namespace game
