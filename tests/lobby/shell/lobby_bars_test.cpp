// The top bar and the tab bar in the real lobby: energy regenerates one point for a long gap and then one every
// 360 s below the cap, never at the cap; the strip of other stocks unfolds and folds from either button; a locked tab
// only shows its toast, the shop opens at 180 s of chapter 1; every refresh of the top bar shows the fund's marker;
// the coin and gem counters lead to the shop's coin tab.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

using testing::Level;

class LobbyBarsTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    // The driver's clock too stands still between frames but for their own length.
    engine::wall_clock::Simulate(kNow);
  }
  /// The server last counted energy `secondsAgo` before now.
  void ServerCounted(int secondsAgo) {
    Account().LoginData->body->wallet.emplace().energyTimer = kNow - secondsAgo * 1000LL;
  }
  static TopInfo& Top() { return *Lobby().TopInfos; }
  static std::string Countdown() { return Top().text_countDown->GetText(); }
  static bool CountdownShown() { return Top().text_countDown->IsActive(); }

  static constexpr std::int64_t kNow = 1'772'445'600'000;
};

TEST_F(LobbyBarsTest, ALongGapGivesOnePointAndThenOneEvery360Seconds) {
  Load({});
  PlayerData::Energy = 20;
  ServerCounted(1000);
  // A new bar counts from the server's time, as a new lobby does.
  engine::SceneTree::Get().LoadNow("Lobby");
  Run(0.5f);
  EXPECT_EQ(PlayerData::Energy, 21) << "one point for the whole gap";
  EXPECT_EQ(Countdown(), "06:00");
  Run(359.f);
  EXPECT_EQ(PlayerData::Energy, 21);
  Run(1.5f);
  EXPECT_EQ(PlayerData::Energy, 22);
}

TEST_F(LobbyBarsTest, TheBarsRefreshShowsTheFundsMarkerWhenAnEntryBecomesClaimable) {
  Load({});
  engine::Object& marker = *Home().image_tip;
  auto& fund = Account().GrowthFundData.emplace().body.emplace().growthFund.emplace();
  fund.firstAward = std::vector<int>{0, 0};
  Top().RefreshTextInfo();
  EXPECT_FALSE(marker.ActiveSelf());
  // An entry turns claimable: the next refresh of the bar lights the marker.
  fund.firstAward = std::vector<int>{1, 0};
  Top().RefreshTextInfo();
  EXPECT_TRUE(marker.ActiveSelf());
}

TEST_F(LobbyBarsTest, TheStockStripUnfoldsWithItsCountsAndFoldsFromEitherButton) {
  Load({});
  const bool madeProps = !PlayerData::PropsData;
  if (madeProps) PlayerData::PropsData = std::make_unique<PropsData>();
  PlayerData::PropsData->Gene = 7;
  PlayerData::PropsData->ResurrectionCoin = 2;
  PlayerData::PropsData->ExpBottle = 12;
  Top().RefreshTextInfo();
  engine::ui::Button& closer = *Home().Btn_CloseTopInfoShow;
  const auto strip = [] { return Top().topBG->transform().SizeDelta(); };
  const auto valueAlpha = [] { return Top().text_DNA->color.a; };

  Top().btn_OpenShow->Click();
  EXPECT_FALSE(Top().btn_OpenShow->IsInteractable()) << "one fold at a time";
  Run(0.5f);
  EXPECT_EQ(strip(), TopInfo::kOpenSize);
  EXPECT_FLOAT_EQ(valueAlpha(), 1.f);
  EXPECT_TRUE(closer.IsActive()) << "a tap below the open bar folds it";
  EXPECT_TRUE(Top().btn_OpenShow->IsInteractable());
  EXPECT_EQ(Top().text_DNA->GetText(), "7");
  EXPECT_EQ(Top().text_Revive->GetText(), "2");
  EXPECT_EQ(Top().text_Pill->GetText(), "12");

  for (const char* by : {"the tap below", "the fold button"}) {
    SCOPED_TRACE(by);
    if (std::string_view(by) == "the tap below") {
      closer.Click();
    } else {
      Top().btn_OpenShow->Click();
      Run(0.5f);
      ASSERT_EQ(strip(), TopInfo::kOpenSize);
      Top().btn_OpenShow->Click();
    }
    Run(0.5f);
    EXPECT_EQ(strip(), TopInfo::kFoldedSize);
    EXPECT_FLOAT_EQ(valueAlpha(), 0.f);
    EXPECT_FALSE(closer.IsActive());
    EXPECT_TRUE(closer.interactable) << "and it takes the next tap";
  }
  if (madeProps) PlayerData::PropsData.reset();
}

TEST_F(LobbyBarsTest, AtTheCapNothingIsGrantedAndTheProCardRaisesIt) {
  Load({});
  PlayerData::Energy = TopInfo::kEnergyCap;
  ServerCounted(5000);
  Run(1.f);
  EXPECT_EQ(PlayerData::Energy, 30);
  EXPECT_FALSE(CountdownShown());

  PlayerData::MonthCardPro = 1;
  Run(1.f);
  EXPECT_EQ(PlayerData::Energy, 31) << "the pro card's cap is 50";
  EXPECT_TRUE(CountdownShown());
  EXPECT_EQ(Top().text_energy->GetText(), "31/50");
}

TEST_F(LobbyBarsTest, ALockedTabOnlyShowsItsToastAndTheShopOpensAt180Seconds) {
  struct Case {
    int bestTime;
    bool opens;
  };
  for (const Case c : {Case{179, false}, Case{180, true}}) {
    SCOPED_TRACE(c.bestTime);
    Load({Level(1, "[2,0,0]", c.bestTime)});
    DownBtns& tabs = *Lobby().DownBtns;
    tabs.Press(ClickBtnType::Shop);
    Run(0.5f);
    EXPECT_EQ(Lobby().ShownView() == ViewType::Shop, c.opens);
    EXPECT_EQ(Lobby().SystemLockTip->ActiveSelf(), !c.opens);
    EXPECT_EQ(tabs.Selected() == ClickBtnType::Shop, c.opens);
    EXPECT_TRUE(tabs.shopBtn->IsInteractable()) << "a locked tab stays pressable";
  }
}

TEST_F(LobbyBarsTest, TheCoinAndGemCountersOpenTheShopOnItsCoinTab) {
  for (const bool coins : {true, false}) {
    SCOPED_TRACE(coins ? "coins" : "gems");
    Load({Level(1, "[2,0,0]", 200)});
    (coins ? Top().btn_addCoin : Top().btn_addGem)->Click();
    Run(1.f);
    EXPECT_EQ(Lobby().ShownView(), ViewType::Shop);
    ASSERT_TRUE(ShopView::Instance);
    EXPECT_EQ(ShopView::Instance->ShownTab(), ShopView::kPrimary);
  }
}

TEST_F(LobbyBarsTest, TheSelectedTabOnlyGivesItsFeedbackAndBattleComesBack) {
  Load({Level(1, "[2,0,0]", 200)});
  DownBtns& tabs = *Lobby().DownBtns;
  tabs.Press(ClickBtnType::Battle);
  Run(0.5f);
  EXPECT_EQ(Lobby().ShownView(), ViewType::Battle);
  tabs.Press(ClickBtnType::Shop);
  Run(0.5f);
  EXPECT_FALSE(Home().IsActive());
  tabs.Press(ClickBtnType::Battle);
  Run(0.5f);
  EXPECT_EQ(Lobby().ShownView(), ViewType::Battle);
  EXPECT_TRUE(Home().IsActive());
  EXPECT_TRUE(Start().IsInteractable());
}

}  // namespace
}  // namespace game
