// The home tab in the real lobby scene against a scripted server: the start-up claims the ready chests and goes on
// when a claim is given up; the Start button comes back after a closed notice and takes the energy after an answer;
// quick chapter changes leave one bar; two levels at once show their rewards in turn and stop no other tween, their
// icons pop in while time stands and their gems and energy fly on close; a load announces the talents, then the
// shop, and a newly reached chapter once its chests' box has closed; the chapter bar's fill never passes a chest the
// server has not reached.
#include "lobby/shell/lobby_view.h"

#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/move_bar.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/reconnection_game_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

constexpr const char* kClaim = "/game/receiveLevelAward";
constexpr const char* kStart = "/game/startGame";
constexpr const char* kLevelReward = "/game/receiveLvReward";

class LobbyViewTest : public testing::LobbySceneTest {};

using testing::Level;

TEST_F(LobbyViewTest, TheStartUpClaimsTheReadyChestsInOrderAndStopsAtTheFirstUnreached) {
  Load({Level(1, "[2,1,0]", 400)});
  EXPECT_EQ(SentTo(kClaim), 1u) << "chest 1 was claimed before, chest 3 is not reached";
  EXPECT_EQ(PlayerData::AllLevelMap[0].box[1], "2");
  EXPECT_EQ(Account().LoginData->body->gameData->levelData->front().box, "[2,2,0]");
  // The claimed chest opens as a box, which the start-up waits for.
  Run(1.f);
  Lobby().OpenBoxPanel->button_close->Click();
  Run(0.5f);
  EXPECT_TRUE(Home().StartUpDone());
  EXPECT_FALSE(Lobby().LoadingPanel->object().ActiveSelf());
}

TEST_F(LobbyViewTest, AGivenUpChestClaimLetsTheStartUpGoOn) {
  Script(kClaim, testing_http::Answer(500, "down"));
  Load({Level(1, "[1,1,0]", 400)});
  ServerTipPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(Home().StartUpDone());
  Press(*notice, "btn_Exit");
  Frames(3);
  EXPECT_TRUE(Home().StartUpDone());
  EXPECT_FALSE(Lobby().LoadingPanel->object().ActiveSelf());
  EXPECT_TRUE(Start().IsInteractable());
  EXPECT_EQ(SentTo(kClaim), 1u) << "the second chest waits for the next load";
}

TEST_F(LobbyViewTest, ATappedReadyChestShowsItsRewardAndStaysOffUntilThePopUpCloses) {
  Script(kClaim, testing_http::Answer(500, "down"));
  Load({Level(1, "[1,1,0]", 400)});
  Press(*Notice(), "btn_Exit");
  Frames(3);
  Unscript();
  Run(1.f);
  engine::ui::Button& chest = *Home().MoveBar->Btn_rewardBox2;
  chest.Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kClaim), 2u);
  EXPECT_EQ(PlayerData::AllLevelMap[0].box[1], "2");
  RewardOnLobbyPanel& popUp = *Lobby().RewardOnLobbyPanel;
  ASSERT_TRUE(popUp.object().ActiveSelf()) << "the chest's reward is shown";
  EXPECT_FALSE(chest.IsInteractable());
  Run(2.f);
  popUp.ClosePanel();
  Run(1.f);
  EXPECT_FALSE(popUp.object().ActiveSelf());
  EXPECT_TRUE(chest.IsInteractable());
  EXPECT_EQ(SentTo(kClaim), 2u) << "a claimed chest is not claimed again";
}

TEST_F(LobbyViewTest, StartComesBackAfterAClosedNoticeAndAnAnswerTakesTheEnergy) {
  Load({});
  Script(kStart, testing_http::Answer(500, "down"));
  Start().Click();
  Start().Click();
  Settle();
  ASSERT_NE(Notice(), nullptr);
  Press(*Notice(), "btn_Exit");
  EXPECT_TRUE(Start().IsInteractable()) << "Start would otherwise stay off until the next battle";
  EXPECT_EQ(SentTo(kStart), 1u) << "the second press found the first pending";
  EXPECT_EQ(PlayerData::Energy, 30);

  Unscript();
  Start().Click();
  // The answer's frame, before the energy check that follows it comes back.
  ASSERT_TRUE(net::http::HttpServerManager::Instance().WaitForCompletions(20000));
  Frames(1);
  EXPECT_EQ(PlayerData::Energy, 25) << "taken before the scene changes";
  EXPECT_FALSE(Start().interactable) << "held while the iris closes";
  Seconds(0.5f);
  EXPECT_EQ(engine::scenes::Current().Name(), "Loading");
}

TEST_F(LobbyViewTest, TooLittleEnergyAsksForThePurchaseDataAndGivesStartBack) {
  Load({});
  PlayerData::Energy = 4;
  Start().Click();
  Settle();
  EXPECT_EQ(SentTo(kStart), 0u);
  EXPECT_EQ(SentTo("/game/getPurchaseEnergyData"), 1u);
  EXPECT_TRUE(Start().IsInteractable());
  EXPECT_EQ(PlayerData::Energy, 4);
}

TEST_F(LobbyViewTest, TwoQuickChapterChangesLeaveOneBarInPlace) {
  Load({Level(1, "[2,2,0]", 400), Level(2, "[0,0,0]", 10)}, 3);
  EXPECT_EQ(Bars(), 1);
  Home().OnSelectionChanged(1);
  Seconds(0.1f);
  Home().OnSelectionChanged(0);
  Seconds(1.f);
  EXPECT_EQ(Bars(), 1);
  EXPECT_EQ(Home().MoveBar->LevelId(), 1);
  EXPECT_FLOAT_EQ(engine::XY(Home().MoveBar->transform().LocalPosition()).x, 0.f);
}

TEST_F(LobbyViewTest, TwoLevelsAtOnceShowTheirRewardsInTurnAndStopNoOtherTween) {
  Load({});
  bool otherDone = false;
  // Made after the load, which replaced the fixture's canvas.
  engine::Object& other = engine::Object::Create("Other");
  engine::tween::Scale(other.transform(), 2.f, 1.f).OnComplete(engine::Action::Unowned([&] { otherDone = true; }));
  PlayerData::curExp = 300 + 450 + 10;  // two levels and a little
  Home().refreLevelXPBar();
  Run(1.5f);
  LevelUpPanel& panel = *Lobby().LevelUpPanel;
  ASSERT_TRUE(panel.IsActive());
  EXPECT_EQ(SentTo(kLevelReward), 1u) << "the second level waits for the first pop-up";
  panel.btn_Close->Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kLevelReward), 2u);
  EXPECT_TRUE(panel.IsActive());
  panel.btn_Close->Click();
  Run(1.f);
  // Level 3 opens a feature, announced after the level's reward.
  ASSERT_TRUE(Lobby().UnLockTipPanel->IsActive());
  Lobby().UnLockTipPanel->btn_Close->Click();
  Run(1.5f);
  EXPECT_EQ(PlayerData::PlayerLevel, 3);
  EXPECT_EQ(PlayerData::curExp, 10);
  EXPECT_TRUE(otherDone);
  EXPECT_EQ(Home().LevelUpsWaiting(), 0);
}

TEST_F(LobbyViewTest, TheLevelUpsIconsPopInTogetherWhileTimeStandsAndItsGemsAndEnergyFlyOnClose) {
  Load({});
  LevelUpPanel& panel = *Lobby().LevelUpPanel;
  panel.OpenPanel({.gold = 100, .diamond = 50, .energy = 5});
  const auto icons = panel.trans_reward->Children();
  ASSERT_EQ(icons.size(), 3u);
  Frames(1);
  for (const auto& icon : icons) EXPECT_FALSE(icon->ActiveSelf()) << "the icons wait for the entrance";
  Seconds(0.6f);
  for (const auto& icon : icons) {
    EXPECT_TRUE(icon->ActiveSelf()) << "the game stands still, the icons still arrive";
    EXPECT_FLOAT_EQ(icon->transform().LocalScale().x, 1.f);
  }
  panel.btn_Close->Click();
  Frames(1);
  // Twenty gems and twenty energy points; the coins do not fly from here.
  EXPECT_EQ(Lobby().UIFX_ItemFlock->Active().size(), 2u * UIFX_ItemFlock::kIcons);
}

TEST_F(LobbyViewTest, AnInterruptedBattleIsOfferedUntilItsFourthRun) {
  ReconnectionData::SetValue(ReconnectEnum::ReConnect, 1);
  ReconnectionData::SetValue(ReconnectEnum::ReConnectTimes, 3);
  ReconnectionData::SetValue(ReconnectEnum::ReLevel, 2);
  ReconnectionData::SetValue(ReconnectEnum::ReMapKind, 1);
  Load({});
  ASSERT_TRUE(Lobby().ReconnectionGamePanel->IsActive());
  Lobby().ReconnectionGamePanel->Btn_Yes->Click();
  Seconds(0.5f);
  EXPECT_EQ(engine::scenes::Current().Name(), "Loading");
  EXPECT_EQ(PlayerData::Energy, 30) << "a resumed battle costs nothing";
  EXPECT_EQ(SentTo(kStart), 0u);
  EXPECT_EQ(PlayerData::NowSelectLevel, 2);

  ReconnectionData::SetValue(ReconnectEnum::ReConnectTimes, 4);
  Load({});
  EXPECT_FALSE(Lobby().ReconnectionGamePanel->IsActive());
  EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
  EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes), 0);
  EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReLevel), 2) << "the rest of the snapshot stays";
}

TEST_F(LobbyViewTest, ALobbyLoadAnnouncesTheTalentsFirstAndThenTheShopOnceChapterOneLastedThreeMinutes) {
  struct Case {
    const char* name;
    int talentDone, shopDone, best;
    int announced;  // The system row on the notice; 0 for no notice.
  };
  const Case cases[] = {
      {"a new player", 0, 0, 200, SystemRow::kTalent},
      {"talents done, chapter 1 lasted 180 s", 1, 0, 180, SystemRow::kShop},
      {"talents done, chapter 1 lasted 179 s", 1, 0, 179, 0},
      {"both done", 1, 1, 400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData::NoviceGuide["guide_talent"] = c.talentDone;
    PlayerData::NoviceGuide["guide_shop"] = c.shopDone;
    Load({Level(1, "[2,2,0]", c.best)});
    const UnLockTipPanel& notice = *Lobby().UnLockTipPanel;
    EXPECT_EQ(notice.IsActive(), c.announced != 0);
    if (c.announced != 0) {
      EXPECT_EQ(notice.OrderId(), c.announced);
    }
  }
}

TEST_F(LobbyViewTest, ANewChapterIsAnnouncedOnceTheBoxOfItsChestsHasClosed) {
  // Chapter 2 was just won, which reached chapter 3: its chest opens as a box, then the carousel moves on and
  // chapter 3's first feature is announced.
  PlayerData::NoviceGuide["guide_character"] = PlayerData::NoviceGuide["guide_equipment"] = 1;
  PlayerData::IsUnlockNewMap = true;
  Account().LevelClearingData.emplace().body.emplace();
  Load({Level(1, "[2,2,2]", 600), Level(2, "[1,0,0]", 200), Level(3, "[0,0,0]", 0)}, 3);
  ASSERT_TRUE(Lobby().OpenBoxPanel->IsActive()) << "chapter 2's chest, not chapter 3's";
  Run(3.f);
  EXPECT_FALSE(Lobby().UnLockTipPanel->IsActive()) << "the notice waits for the box";
  Lobby().OpenBoxPanel->button_close->Click();
  Run(3.f);
  EXPECT_TRUE(Lobby().UnLockTipPanel->IsActive());
  EXPECT_EQ(Lobby().UnLockTipPanel->OrderId(), SystemRow::kMission);
  EXPECT_EQ(Home().NowShownMapIndex, 2) << "the carousel stands on the new chapter";
  EXPECT_TRUE(Home().StartUpDone());
  PlayerData::NoviceGuide["guide_character"] = PlayerData::NoviceGuide["guide_equipment"] = 0;
}

TEST(MoveBarFill, NeverPassesAChestTheServerHasNotReached) {
  struct Case {
    int record;
    std::array<std::string, 3> box;
    float fill;
  };
  const Case cases[] = {
      {90, {"0", "0", "0"}, 0.125f},  {180, {"1", "0", "0"}, 0.25f},   {270, {"1", "0", "0"}, 0.4375f},
      {270, {"0", "0", "0"}, 0.25f},  {450, {"2", "1", "0"}, 0.8125f}, {450, {"2", "1", "1"}, 1.f},
      {450, {"2", "0", "1"}, 0.625f}, {900, {"2", "2", "2"}, 1.f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(MoveBar::FillFor(c.record, c.box), c.fill) << c.record << " " << c.box[0] << c.box[1] << c.box[2];
  }
}

}  // namespace
}  // namespace game
