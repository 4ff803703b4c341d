// The battle's screens in the real game, from a new install: the first battle's tutorial hands the stick back and
// clears its tips; a fall in the frame of a level-up, or under an open level-up, never lets the battle run under a
// panel; a whole chapter is won and a later battle lost, each result on the server. A folder named in
// HORDEFALL_SHOTS keeps a picture of each screen for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "battle/ui/card_item.h"
#include "battle/ui/dormant/pick_up_data.h"
#include "battle/ui/game_over_panel.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/pause_panel.h"
#include "battle/ui/reward_panel.h"
#include "battle_play_fixture.h"
#include "engine/scene/scene.h"
#include "net/account/account_manager.h"
#include "platform/analytics/analytics_sink.h"

namespace game {
namespace {

class BattleScreensTest : public testing::BattlePlayTest {
 protected:
  /// A new install's first battle, its iris open and its tap hint waiting.
  void SetUp() override {
    Open(3);
    Shot("iris");
    Run("wait 1.5");
  }
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(std::string("shot ") + keep + "/" + name + ".png");
  }
  bool Shows(const std::string& text) const {
    const nlohmann::json texts = State()["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static bool StickShown() { return UIManager::Instance->joystickScriptTrans->transform().LocalScale().x > 0.f; }
  static bool Shown(const engine::Behaviour* panel) { return panel && panel->object().ActiveSelf(); }
  /// Enough experience, in one frame, for the next level.
  static void LevelUp() {
    HeroBase& hero = *HeroManager::Instance->HeroBaseProxy;
    for (const int level = hero.CurLv(); hero.CurLv() == level;) hero.AddExp(100);
  }
  /// The end-of-battle events sent so far: one a battle.
  static int EndEvents() {
    std::ifstream file(std::filesystem::path(platform::analytics::CurrentSettings().folder) /
                       platform::analytics::kAppAnalyticsFile);
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find("gt_end_play") != std::string::npos;
    return count;
  }
  void PastTheHint() {
    Run("tap Canvas/TapToGuidePanel/btnClose");
    Run("wait 1");
  }
};

TEST_F(BattleScreensTest, TheTapHintGivesTheStickBackAndTheLastTipLeavesTheField) {
  Shot("tap_guide");
  EXPECT_FALSE(StickShown());
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  PastTheHint();
  EXPECT_TRUE(StickShown());
  EXPECT_GT(engine::game_time::Scale(), 0.f);
  EXPECT_TRUE(Shows("Watch out! A bold wave of enemies is coming into impact!"));
  EXPECT_EQ(PlayerData::NoviceGuide["guide_control"], 1);
  Run("wait 6");
  EXPECT_FALSE(engine::scenes::Find("Canvas/GameGuidePanel"));
  EXPECT_TRUE(StickShown());
}

TEST_F(BattleScreensTest, AFallInTheFrameOfALevelUpHoldsThePanelUntilTheReviveAndTheLostBattleNeverResumes) {
  PastTheHint();
  LevelUp();
  Fall();
  Run("wait 0.5");
  Shot("revive");
  ASSERT_TRUE(Dialog().Deciding());
  LvupController* cards = LvupController::Instance.Get();
  EXPECT_FALSE(Shown(cards)) << "no panel opens while the revive dialog shows";

  Run("tap Canvas/ChancePanel/Body/adsBtn");
  Run("wait 8");
  EXPECT_GT(HeroManager::Instance->HeroBaseProxy->CurHp(), 0);
  ASSERT_TRUE(Shown(cards)) << "the level-up waited behind the dialog";
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  EXPECT_FALSE(StickShown());
  Run("tap Canvas/LvupPanel/trans_reward/Card1");
  Run("wait 1.5");
  EXPECT_GT(engine::game_time::Scale(), 0.f);

  // With no revive left, a fall under an open level-up loses at once; neither the closing panel nor a queued
  // chest lets the lost battle run again.
  LevelUp();
  Run("wait 1");
  ASSERT_TRUE(Shown(cards));
  Run("key R");
  Fall();
  Run("wait 4");
  Shot("lose");
  EXPECT_EQ(State()["battle"]["result"], "lose");
  cards->HideSelf(cards->cardItems[0]->itemID);
  Run("wait 3");
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  EXPECT_FALSE(Shown(UIManager::Instance->rewardPanel.Get()));
  EXPECT_FALSE(StickShown());
}

TEST_F(BattleScreensTest, ARevivedHeroUnderAnOpenLevelUpWaitsForThePick) {
  PastTheHint();
  LevelUp();
  Run("wait 1");
  LvupController* cards = LvupController::Instance.Get();
  ASSERT_TRUE(Shown(cards));
  Fall();
  Run("wait 0.5");
  ASSERT_TRUE(Dialog().Deciding());
  Run("tap Canvas/ChancePanel/Body/adsBtn");
  Run("wait 8");
  EXPECT_GT(HeroManager::Instance->HeroBaseProxy->CurHp(), 0);
  EXPECT_TRUE(Shown(cards));
  EXPECT_EQ(engine::game_time::Scale(), 0.f) << "the revive must not run the battle under the cards";
  EXPECT_FALSE(StickShown());
  Run("tap Canvas/LvupPanel/trans_reward/Card1");
  Run("wait 1.5");
  EXPECT_GT(engine::game_time::Scale(), 0.f);
  EXPECT_TRUE(StickShown());
}

TEST_F(BattleScreensTest, ThePauseShowsNoDamageYetAsNoShareAndAQuitPressedTwiceEndsTheBattleOnce) {
  PastTheHint();
  Run("tap Canvas/MainPanel/pauseBtn");
  Run("wait 1");
  Run("tap Canvas/PausePanel/Body/statBtn");
  Run("wait 1");
  Shot("pause_damage");
  const nlohmann::json texts = State()["texts"];
  // The hero's weapon and its skill; the first hero's skill has no row of its own.
  const int rows = HeroManager::Instance->HeroBaseProxy->ID() == 1 ? 1 : 2;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.00%"), rows) << texts;
  Run("tap Canvas/PausePanel/statPanel/Box/closestatPanelBtn");
  Run("wait 0.5");
  Run("tap Canvas/PausePanel/Body/lobbyBtn");
  Run("wait 1");
  const int before = EndEvents();
  Run("tap Canvas/PausePanel/tipPanel/Box/quitBtn");
  UIManager::Instance->pausePanelGO->Require<PausePanel>().OnClickBtnQuit();
  Run("wait 3");
  EXPECT_EQ(State()["battle"]["result"], "lose");
  EXPECT_EQ(EndEvents(), before + 1);
  Run("leave");
}

TEST_F(BattleScreensTest, AWholeChapterIsWonAndALaterBattleLostEachOnTheServer) {
  PastTheHint();
  // An unbeatable hero with every weapon raised plays the chapter to its last boss.
  Run("key I");
  Run("key P");
  Run("play 900");
  Run("wait 4");
  Shot("win");
  ASSERT_EQ(State()["battle"]["result"], "win");
  auto& answer = AccountManager::Instance().LevelClearingData;
  ASSERT_TRUE(answer && answer->body);
  Run("leave");
  EXPECT_EQ(State()["scene"], "Lobby");
  EXPECT_EQ(State()["chapter"], 2);

  answer.reset();
  Run("battle 1 2 1");
  Run("play 3");
  Fall();
  Run("wait 0.5");
  Run("tap Canvas/ChancePanel/Body/Close");
  Run("wait 4");
  EXPECT_EQ(State()["battle"]["result"], "lose");
  ASSERT_TRUE(answer && answer->body) << "the loss is answered by the server";
  Run("leave");
  EXPECT_EQ(State()["scene"], "Lobby");
}

TEST_F(BattleScreensTest, ALostBattleSummarisesItsPayAndTheUnboundRetryStartsTheSameBattleAgain) {
  PastTheHint();
  Run("key P");
  Run("play 20");
  ASSERT_GT(UIManager::Instance->DeadNum(), 0);
  Fall();
  Run("wait 0.5");
  Run("tap Canvas/ChancePanel/Body/Close");
  Run("wait 4");
  ASSERT_EQ(State()["battle"]["result"], "lose");
  const auto& answer = AccountManager::Instance().LevelClearingData;
  ASSERT_TRUE(answer && answer->body && answer->body->reward);

  PickUpData::backpacks.resize(2);
  PickUpData::GetReward();
  EXPECT_EQ(PickUpData::result, 0);
  EXPECT_EQ(PickUpData::gold, answer->body->reward->gold);
  EXPECT_EQ(PickUpData::exp, 0) << "experience only for a win";
  EXPECT_TRUE(PickUpData::backpacks.empty()) << "no boss fell";

  UIManager::Instance->gameoverGO->Require<GameOverPanel>().OnClickFailBtn();
  Run("wait 1");
  EXPECT_EQ(State()["scene"], "Game");
  EXPECT_LT(State()["battle"]["clock"].get<double>(), 1.5);
  EXPECT_NE(State()["battle"]["result"], "lose");
}

}  // namespace
}  // namespace game
