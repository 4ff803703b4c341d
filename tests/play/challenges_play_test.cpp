// The challenges through the whole game and its server, by taps: the veteran sweeps a won gold level for its coins
// and starts one, starts an elite level, and plays a chapter once with the trial hero it names, after which its
// own hero is back; the one-time gift is claimed from the home tab's button, which then goes; the hero choice and
// the chest preview, which nothing opens yet, take their taps once opened.
// Pictures are kept for a person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle_play_fixture.h"
#include "engine/scene/scene.h"
#include "engine/ui/carousel.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/challenges/challenge_view.h"
#include "lobby/challenges/chapter_panel.h"
#include "lobby/challenges/open_one_of_five_panel.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

/// The chapter that names a trial hero, and the hero's row.
constexpr int kTrialChapter = 4;
constexpr int kTrialHeroRow = 9;
/// The story's chapters: no carousel needs more swipes than this.
constexpr int kChapterCount = 40;
/// What a sweep of the first gold level pays.
constexpr int kFirstGoldCoins = 5000;

class ChallengesPlayTest : public testing::BattlePlayTest {
 protected:
  void OpenVeteran() {
    engine::TakeErrors();
    DesktopAds::Settings::Reset();
    std::string error;
    driver = drive::Driver::Open({.account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby");
    Settle();
  }
  /// Until the lobby's start-up is done, what it opened by itself is closed and nothing waits on the server.
  void Settle() {
    for (int step = 0; step < 60; ++step) {
      Run("dismiss");
      const auto& lobby = LobbyUIController::Instance;
      if (lobby && lobby->LobbyView && lobby->LobbyView->StartUpDone() && !AccountManager::Instance().Lock() &&
          !lobby->HasPanelActive()) {
        return;
      }
      Run("wait 0.5");
    }
    FAIL() << "the lobby never settled";
  }
  /// Driver lines, one after another; the first that fails fails the test.
  void Lines(std::string_view script) {
    for (std::size_t at = 0; at < script.size();) {
      const std::size_t end = std::min(script.find('\n', at), script.size());
      Run(std::string(script.substr(at, end - at)));
      if (HasFatalFailure()) return;
      at = end + 1;
    }
  }
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  int ServerCoins() const { return State()["server_wallet"]["coins"].get<int>(); }
};

TEST_F(ChallengesPlayTest, AWonGoldLevelIsSweptForItsCoinsAndAnotherStarted) {
  OpenVeteran();
  const int coins = ServerCoins();
  Lines("tap Btn_ChallengeGame\nuntil btn_challenge\nwait 0.5");
  const int chances = ChallengeView::ChancesLeft();
  ASSERT_GT(chances, 1);
  Shot("challenge-view");
  Lines("tap btn_challenge\nwait 1");
  Shot("challenge-panel");
  Lines("tap btn_sweepLevel1\nwait 2");
  EXPECT_EQ(ServerCoins(), coins + kFirstGoldCoins);
  EXPECT_EQ(ChallengeView::ChancesLeft(), chances - 1);
  Lines("tap Btn_close\nwait 1\ntap btn_challengeLevel2\nuntil Game");
  Run("wait 1");
  EXPECT_EQ(GlabolData::CurMapKind, 2);
  EXPECT_EQ(GlabolData::CurMapID, 2);
  EXPECT_EQ(Battle()["result"], "");
  Shot("gold-battle");
}

TEST_F(ChallengesPlayTest, AnEliteLevelStartsFromItsCell) {
  OpenVeteran();
  Lines("battle 3 4 5\nwait 1");
  EXPECT_EQ(GlabolData::CurMapKind, 3);
  EXPECT_EQ(GlabolData::CurMapID, 4);
  EXPECT_EQ(PlayerData::NowSelectLevel, 304);
  Shot("elite-battle");
}

TEST_F(ChallengesPlayTest, ATrialHeroIsPlayedOnceAndTheOwnHeroComesBack) {
  OpenVeteran();
  const int own = platform::preferences::GetInt("HERO");
  ASSERT_NE(own, kTrialHeroRow);
  // Swiped back along the carousel, one island a swipe, to the chapter that offers the trial hero.
  for (int swipes = 0; PlayerData::NowSelectLevel > kTrialChapter && swipes < kChapterCount; ++swipes) {
    Lines("drag Canvas/Lobby/Views/LobbyView/scrollView 700 0\nwait 0.8");
  }
  ASSERT_EQ(PlayerData::NowSelectLevel, kTrialChapter);
  Lines("tap Btn_StartGame\nuntil getBtn\nwait 1");
  Shot("trial-offer");
  // The veteran holds the ad-free card, so the offer pays at once.
  ASSERT_EQ(PlayerData::MonthCardPro, 1);
  Lines("tap getBtn\nuntil Game\nwait 1");
  EXPECT_EQ(HeroManager::ChosenHero(), kTrialHeroRow);
  ASSERT_TRUE(HeroManager::Instance && HeroManager::Instance->HeroObject);
  // A few seconds played, then given up from the pause screen by taps: the result goes to the server, and the
  // result screen leads back.
  Lines(
      "play 3\ntap Canvas/MainPanel/pauseBtn\nwait 1\ntap Canvas/PausePanel/Body/lobbyBtn\nwait 1\n"
      "tap Canvas/PausePanel/tipPanel/Box/quitBtn\nwait 3");
  EXPECT_EQ(Battle()["result"], "lose");
  Lines("leave\nuntil Lobby");
  Settle();
  EXPECT_FALSE(PlayerData::TryRoleItem);
  EXPECT_EQ(platform::preferences::GetInt("HERO"), own);
}

TEST_F(ChallengesPlayTest, TheGiftIsClaimedFromTheHomeTabOnce) {
  OpenVeteran();
  const nlohmann::json before = State()["server_wallet"];
  Lines("tap Btn_FirstPurchase\nuntil btn_Buy\nwait 1");
  Shot("gift");
  Lines("tap btn_Buy\nwait 1.5");
  Shot("gift-claimed");
  const nlohmann::json after = State()["server_wallet"];
  EXPECT_GT(after["gems"].get<int>(), before["gems"].get<int>());
  EXPECT_GT(after["coins"].get<int>(), before["coins"].get<int>());
  Lines(
      "tap Canvas/Lobby/RewardOnLobbyPanel/Btn_close\nwait 1\ntap Canvas/Lobby/FirstPurchasePanel/Body/btn_close\nwait "
      "1");
  const nlohmann::json buttons = State()["buttons"];
  EXPECT_EQ(
      std::ranges::count_if(
          buttons, [](const nlohmann::json& path) { return path.get<std::string>().ends_with("Btn_FirstPurchase"); }),
      0)
      << "a claimed gift's button goes";
}

TEST_F(ChallengesPlayTest, TheHeroChoiceAndTheChestPreviewWorkByTapsOnceOpened) {
  OpenVeteran();
  // Nothing in the lobby opens these two yet.
  OpenOneOfFivePanel::Instance()->OpenPanel(2);
  Lines("wait 1\ntap Canvas/Lobby/OpenOneOfFivePanel/Dimmer\nwait 0.5\ntap Slot2/bg\nwait 0.2");
  Shot("hero-choice");
  Lines("tap Btn_Confirm\nuntil Btn_close\nwait 1");
  Shot("hero-choice-reward");
  EXPECT_EQ(PlayerData::NoviceGuide["guide_2nd5pick1"], 1);
  Lines("tap Btn_close\nwait 1");

  // The veteran's first chapter holds its third chest ready.
  ASSERT_EQ(PlayerData::AllLevelMap[0].box[2], "1");
  const int gems = State()["server_wallet"]["gems"].get<int>();
  ChapterPanel::Instance()->OpenPanel(1, 3);
  Lines("wait 1");
  Shot("chapter-chest");
  Lines("tap Btn_get\nwait 1");
  EXPECT_EQ(PlayerData::AllLevelMap[0].box[2], "2");
  const int claimed = State()["server_wallet"]["gems"].get<int>();
  EXPECT_GT(claimed, gems);
  ChapterPanel::Instance()->OpenPanel(1, 3);
  Lines("wait 1\ntap Btn_get\nwait 1");
  EXPECT_EQ(State()["server_wallet"]["gems"].get<int>(), claimed) << "a taken chest pays once";
}

}  // namespace
}  // namespace game
