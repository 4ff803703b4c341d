// The notice of a newly opened feature in the real lobby scene: a chapter announces its two features in turn and
// the server records each; a level that opens nothing shows nothing and leaves the lobby usable; an activity is
// not sent; the card cannot be closed again while its icon flies; the tab bar stays after the month card.
#include "lobby/shell/un_lock_tip_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

constexpr const char* kUnlock = "/game/unlockSystem";

class UnLockTipPanelTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    Load({});
  }
  static UnLockTipPanel& Panel() { return *Lobby().UnLockTipPanel; }
  std::vector<int> Recorded() const {
    return Account().LoginData->body->gameData->systemUnlock.value_or(std::vector<int>{});
  }
  /// Closes the card and lets the icon land.
  static void CloseAndLand() {
    Panel().btn_Close->Click();
    Seconds(1.1f);
  }
};

TEST_F(UnLockTipPanelTest, AChapterAnnouncesItsTwoFeaturesInTurnAndTheServerRecordsEach) {
  PlayerData::LockLevelCount = 4;
  Panel().OpenPanel(UnLockTipPanel::kByChapter);
  Settle();
  EXPECT_TRUE(Panel().IsActive());
  EXPECT_TRUE(Lobby().HasPanelActive());
  EXPECT_EQ(Panel().OrderId(), 12);
  EXPECT_EQ(Recorded(), std::vector<int>{12});
  Seconds(0.6f);
  EXPECT_FALSE(Lobby().LoadingPanel->object().ActiveSelf()) << "the overlay closes when the card has popped in";

  Panel().btn_Close->Click();
  EXPECT_FALSE(Lobby().EventSystem->ActiveSelf()) << "the lobby rests while the icon flies";
  EXPECT_FALSE(Panel().btn_Close->interactable);
  Seconds(1.1f);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_TRUE(Lobby().EventSystem->ActiveSelf());
  Seconds(0.3f);
  Settle();
  ASSERT_TRUE(Panel().IsActive()) << "the second feature follows 0.2 s later";
  EXPECT_EQ(Panel().OrderId(), 14);
  EXPECT_EQ(Recorded(), (std::vector<int>{12, 14}));
}

TEST_F(UnLockTipPanelTest, ALevelThatOpensNothingShowsNothingAndLeavesTheLobbyUsable) {
  PlayerData::PlayerLevel = 4;
  Panel().OpenPanel(UnLockTipPanel::kByLevel);
  Settle();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(Lobby().LoadingPanel->object().ActiveSelf());
  EXPECT_TRUE(Lobby().EventSystem->ActiveSelf());
  EXPECT_EQ(SentTo(kUnlock), 0u);
}

TEST_F(UnLockTipPanelTest, AnActivityIsNotSentAndALaterSystemNoticeIsNotTakenForOne) {
  Panel().SpecialOpenPanel(11, 2, "Btn_Active", true);
  Settle();
  EXPECT_TRUE(Panel().IsActivity());
  EXPECT_EQ(SentTo(kUnlock), 0u);
  Seconds(0.6f);
  CloseAndLand();

  PlayerData::LockLevelCount = 6;
  Panel().OpenPanel(UnLockTipPanel::kByChapter);
  Settle();
  EXPECT_FALSE(Panel().IsActivity());
  EXPECT_EQ(Panel().OrderId(), 2);
  Seconds(0.6f);
  CloseAndLand();
  Seconds(0.3f);
  EXPECT_EQ(Panel().OrderId(), 13) << "the Base tab's notice is followed by the artifacts'";
}

TEST_F(UnLockTipPanelTest, TheMonthCardLeavesTheTabBarInPlace) {
  PlayerData::LockLevelCount = 7;
  Panel().OpenPanel(UnLockTipPanel::kByChapter);
  Settle();
  EXPECT_EQ(Panel().OrderId(), 17);
  Seconds(0.6f);
  CloseAndLand();
  EXPECT_TRUE(Lobby().DownBtns->object().ActiveSelf());
}

}  // namespace
}  // namespace game
