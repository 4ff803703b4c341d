// The lobby's offers in the real lobby scene against a scripted server: the trial hero offer shows only its hero,
// keeps one listener a button however often it opens and waits for its entrance before it can be declined; the
// hero choice takes a tap only during its show and confirms once; the chapter chest preview claims an earned chest
// once and marks it taken; the one-time gift claims only while it waits, gives its button back after a closed
// notice, and leaves the home tab's gift button and red dot as its state says.
#include <gtest/gtest.h>

#include "../shell/lobby_scene_fixture.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/services/ads/ad_card.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/ads/desktop_ads.h"
#include "lobby/challenges/chapter_panel.h"
#include "lobby/challenges/char_ads_free_panel.h"
#include "lobby/challenges/open_one_of_five_panel.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/first_purchase_panel.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

constexpr const char* kGuideReward = "/user/guideReward";
constexpr const char* kClaim = "/game/receiveLevelAward";
constexpr const char* kGiftClaim = "/game/receiveFirstRechargeReward";
/// The chapter whose row names a trial hero, and its hero.
constexpr int kTrialChapter = 4;
constexpr const char* kTrialHero = "C009";

class OffersTest : public testing::LobbySceneTest {
 protected:
  void TearDown() override {
    DesktopAds::Settings::Reset();
    PlayerData::TryRoleItem = nullptr;
    for (const char* guide : {"guide_1st5pick1", "guide_2nd5pick1"}) PlayerData::NoviceGuide[guide] = 0;
    testing::LobbySceneTest::TearDown();
  }
  static std::vector<std::string> ShownFigures(const CharAdsFreePanel& panel) {
    std::vector<std::string> shown;
    for (const auto& figure : panel.traRole->Children()) {
      if (figure->ActiveSelf()) shown.push_back(figure->Name());
    }
    return shown;
  }
  /// A tap anywhere, as the frame's input sees it.
  static void TapAnywhere() {
    engine::input::Inject([](engine::Input& input) {
      input.PressPointer({540.f, 300.f});
      input.ReleasePointer();
    });
    engine::input::StartFrame();
    Frames(1);
    engine::input::StartFrame();
  }
  /// The video service, started early enough for its first video to be loaded.
  static void LoadVideo() {
    AdManager::Instance();
    Run(1.f);
  }
  /// Watches the video card now shown to its end.
  static void WatchVideo() {
    AdCard* card = engine::scenes::FindBehaviour<AdCard>();
    ASSERT_NE(card, nullptr);
    card->object().GetChild("Body/btn_Watch").Require<engine::ui::Button>().Click();
    Seconds(static_cast<float>(DesktopAds::Settings::countdownSeconds) + 1.f);
  }
};

TEST_F(OffersTest, TheTrialOfferShowsOnlyItsHeroAndRunsEachAnswerOnce) {
  Load({});
  LoadVideo();
  CharAdsFreePanel& offer = *CharAdsFreePanel::Instance();
  int taken = 0, declined = 0;
  offer.GetAction = {&offer, [&] { ++taken; }};
  offer.CloseAction = {&offer, [&] { ++declined; }};
  offer.OpenPanel(kTrialHero);
  offer.OpenPanel("C002");
  EXPECT_EQ(ShownFigures(offer), std::vector<std::string>{"C002"});
  EXPECT_FALSE(offer.closeBtn->IsInteractable()) << "not during the entrance";
  Run(1.f);
  EXPECT_TRUE(offer.closeBtn->IsInteractable());
  offer.getBtn->Click();
  Run(1.f);
  offer.getBtn->Click();
  EXPECT_FALSE(offer.getBtn->IsInteractable()) << "off while its video plays";
  WatchVideo();
  Run(1.f);
  EXPECT_EQ(taken, 1) << "one watch, one battle";
  EXPECT_FALSE(offer.IsActive());

  offer.OpenPanel("C002");
  Run(1.f);
  offer.closeBtn->Click();
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(taken, 1);
}

TEST_F(OffersTest, TakingTheTrialHeroMakesItTheNextBattlesHero) {
  Load({}, kTrialChapter);
  LoadVideo();
  int started = 0;
  ASSERT_TRUE(CharAdsFreePanel::OfferTrialHero(kTrialChapter, {&Home(), [&] { ++started; }}));
  EXPECT_FALSE(CharAdsFreePanel::OfferTrialHero(1, {&Home(), [&] { ++started; }})) << "chapter 1 names no hero";
  Run(1.f);
  CharAdsFreePanel::Instance()->getBtn->Click();
  Run(1.f);
  WatchVideo();
  Run(1.f);
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(PlayerData::TryRoleItem);
  EXPECT_EQ(PlayerData::TryRoleItem->CharId, kTrialHero);
  EXPECT_EQ(PlayerData::HP, PlayerData::TryRoleItem->HP);
  EXPECT_EQ(platform::preferences::GetInt("HERO"), PlayerData::TryRoleItem->OrderId);
}

TEST_F(OffersTest, TheHeroChoiceTakesATapOnlyDuringItsShowAndConfirmsOnce) {
  Load({});
  OpenOneOfFivePanel& pick = *OpenOneOfFivePanel::Instance();
  pick.OpenPanel(1);
  Seconds(0.3f);
  TapAnywhere();
  EXPECT_FALSE(pick.root2->ActiveSelf()) << "too early to skip";
  Seconds(0.6f);
  TapAnywhere();
  EXPECT_TRUE(pick.root2->ActiveSelf());
  EXPECT_FALSE(pick.root1->ActiveSelf());

  // The first slot's hero goes when nothing is selected; a second press of a selected slot keeps it.
  pick.allRewardItems[1].Btn_Select->Click();
  pick.allRewardItems[1].Btn_Select->Click();
  EXPECT_EQ(pick.NowSelectId, "C002");
  EXPECT_TRUE(pick.allRewardItems[1].TransOutLine->ActiveSelf());
  EXPECT_FALSE(pick.allRewardItems[0].TransOutLine->ActiveSelf());
  pick.Btn_Confirm->Click();
  pick.Btn_Confirm->Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kGuideReward), 1u);
  EXPECT_NE(server->Requests().back().body.find("id=C002"), std::string::npos);
  EXPECT_EQ(PlayerData::NoviceGuide["guide_1st5pick1"], 1);
  EXPECT_FALSE(pick.IsActive());
  EXPECT_EQ(pick.NowSelectId, "C005") << "the next opening starts on the first slot";
}

TEST_F(OffersTest, AChestIsClaimedOnceAndMarkedTaken) {
  struct Case {
    const char* state;
    std::size_t claims;
  };
  // Not earned, taken, earned.
  const Case cases[] = {{"0", 0}, {"2", 0}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The start-up claims what is ready on its own, so the chest's state is set once it is done.
    Load({testing::Level(1, "[0,0,0]", 100)});
    PlayerData::AllLevelMap[0].box[0] = c.state;
    const std::size_t before = SentTo(kClaim);
    ChapterPanel& chest = *ChapterPanel::Instance();
    for (int open = 0; open < 2; ++open) {
      chest.OpenPanel(1, 1);
      Run(1.f);
      EXPECT_EQ(static_cast<int>(chest.rwardItems.size()), chest.root->ChildCount()) << "one set of icons";
      chest.Btn_get->Click();
      chest.Btn_get->Click();
      Run(1.f);
      if (chest.IsActive()) chest.Btn_close->Click();
      EXPECT_FALSE(chest.IsActive());
    }
    EXPECT_EQ(SentTo(kClaim) - before, c.claims);
    EXPECT_EQ(PlayerData::AllLevelMap[0].box[0], c.claims == 1 ? "2" : c.state);
  }
}

TEST_F(OffersTest, TheGiftIsClaimedOnceWhileItWaitsAndTheHomeTabFollowsItsState) {
  struct Case {
    int state;
    bool claimShown, claimGrey;
    std::size_t claims;
    bool giftButton, redDot;
  };
  const Case cases[] = {{FirstPurchasePanel::kNotEarned, false, false, 0, true, false},
                        {FirstPurchasePanel::kClaimed, true, true, 0, false, false},
                        {FirstPurchasePanel::kWaiting, true, false, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Unscript();
    Load({});
    AccountManager::Instance().LoginData->body->user.emplace().firstRecharge = c.state;
    FirstPurchasePanel& gift = *Lobby().FirstPurchasePanel;
    engine::ui::Button& claim = *gift.btn_Buy;
    const auto grey = [&] {
      return claim.object().Require<engine::ui::Image>().material == engine::render::Material::Grey;
    };
    gift.OpenPanel();
    Run(1.f);
    EXPECT_EQ(claim.object().ActiveSelf(), c.claimShown);
    EXPECT_EQ(grey(), c.claimGrey);
    const std::size_t before = SentTo(kGiftClaim);
    if (c.state == FirstPurchasePanel::kWaiting) {
      Script(kGiftClaim, testing_http::Answer(500, "down"));
      claim.Click();
      Run(1.f);
      ASSERT_NE(Notice(), nullptr);
      EXPECT_FALSE(claim.IsInteractable());
      Press(*Notice(), "btn_Exit");
      EXPECT_TRUE(claim.IsInteractable()) << "the abandoned claim gives the button back";
      Unscript();
    }
    if (c.claimShown) {
      claim.Click();
      claim.Click();
      Run(1.f);
    }
    EXPECT_EQ(SentTo(kGiftClaim) - before, c.state == FirstPurchasePanel::kWaiting ? 2u : 0u);
    if (c.claims == 1) {
      EXPECT_EQ(gift.Status(), FirstPurchasePanel::kClaimed);
      EXPECT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
      EXPECT_TRUE(grey());
      EXPECT_FALSE(claim.IsInteractable()) << "a claimed gift's button stays off";
      Lobby().RewardOnLobbyPanel->SetActive(false);
    } else if (c.claimShown) {
      EXPECT_TRUE(claim.IsInteractable()) << "a press with nothing to claim gives the button back";
    }
    gift.btn_Close->Click();
    EXPECT_FALSE(gift.IsActive());
    EXPECT_EQ(Home().Btn_FirstPurchase->object().ActiveSelf(), c.giftButton);
    EXPECT_EQ(Home().Btn_FirstPurchaseRedDot->ActiveSelf(), c.redDot);
  }
}

}  // namespace
}  // namespace game
