// Rewarded placements: the ad-free card, the reload back-off, the failure action, and the desktop's ad card; the
// banner and the interstitials.
#include "foundation/services/ads/ad_manager.h"

#include <memory>

#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "foundation/services/ads/ad_card.h"
#include "foundation/services/ads/ad_sdk.h"
#include "foundation/services/ads/desktop_ads.h"
#include "services_fixture.h"

namespace game {
namespace {

/// An SDK the test drives: it records when loads are asked for and fails them on the next frame when told to.
class FakeSdk final : public AdSdk {
 public:
  explicit FakeSdk(AdManager& manager) : manager(&manager) {}
  void Initialize(std::string_view, engine::Action onInitialized) override { onInitialized(); }
  void LoadRewardedAd(std::string_view) override {
    loads.push_back(engine::game_time::Now());
    // The failure is put off to the next frame, as a real SDK answers later; the manager's own
    // load call has returned by then.
    if (failing) manager->CallAfter("Fake.Fail", 0.f, [this] { manager->OnRewardedAdLoadFailed(); });
  }
  bool IsRewardedAdReady(std::string_view) const override { return ready; }
  void ShowRewardedAd(std::string_view) override { ++shows; }
  void CreateBanner(std::string_view unitId) override { bannerUnit = unitId; }
  void ShowBanner(std::string_view) override { ++bannerShows; }
  void HideBanner(std::string_view) override {}
  void LoadInterstitial(std::string_view) override {
    ++interstitialLoads;
    if (failing) manager->CallAfter("Fake.FailInterstitial", 0.f, [this] { manager->OnInterstitialLoadFailed(); });
  }
  bool IsInterstitialReady(std::string_view) const override { return interstitialReady; }
  void ShowInterstitial(std::string_view) override { ++interstitialShows; }

  // The manager owns the SDK, so a test reaches it through this plain pointer, which is good only
  // as long as that manager lives.
  static inline FakeSdk* last = nullptr;
  engine::Ref<AdManager> manager;
  std::vector<double> loads;
  bool failing = false;
  bool ready = false;
  int shows = 0;
  std::string bannerUnit;
  int bannerShows = 0;
  int interstitialLoads = 0;
  bool interstitialReady = false;
  int interstitialShows = 0;
};

class AdManagerTest : public testing::ServicesTest {
 protected:
  void TearDown() override {
    // The factory is static, so it is cleared here; otherwise the next test would get a fake
    // instead of the desktop ads.
    AdManager::makeSdk = {};
    ServicesTest::TearDown();
  }
  // Call this before the manager exists: the factory must be in place when Instance creates the
  // manager, and it is the factory that sets the pointer returned here.
  FakeSdk& UseFake(bool failing) {
    AdManager::makeSdk = [failing](AdManager& manager) {
      auto sdk = std::make_unique<FakeSdk>(manager);
      sdk->failing = failing;
      FakeSdk::last = sdk.get();
      return sdk;
    };
    AdManager::Instance();
    return *FakeSdk::last;
  }

  /// A placement's button, which the failure action brings back.
  struct Placement : engine::Behaviour {
    int paid = 0;
    int restored = 0;
  };
  Placement& MakePlacement() { return engine::Object::Create("Placement").Add<Placement>(); }
};

TEST_F(AdManagerTest, TheAdFreeCardPaysAtOnceAndReportsNothing) {
  UseFake(false);
  PlayerData::MonthCardPro = 1;
  Placement& placement = MakePlacement();
  // With the card active, the reward runs inside the call, without a video and without a click
  // event.
  AdManager::IsVip(8, {&placement, [&] { ++placement.paid; }});
  EXPECT_EQ(placement.paid, 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(AdManagerTest, WithNoVideoTheClickIsReportedAndTheFailureActionRestoresTheButton) {
  UseFake(false);
  GameData::level_int = 4;
  Placement& placement = MakePlacement();
  // Set before the click, because with no video ready the failure action runs during IsVip itself.
  AdManager::FailAction({&placement, [&] { ++placement.restored; }});
  AdManager::IsVip(9, {&placement, [&] { ++placement.paid; }});
  EXPECT_EQ(Events(), (std::vector<std::string>{"ad_button_click: level_int=4 ad_type=rv ad_position=9"}));
  EXPECT_EQ(placement.paid, 0);
  EXPECT_EQ(placement.restored, 1);
}

TEST_F(AdManagerTest, FailedLoadsBackOffToAMinuteAndALoadResetsTheCount) {
  FakeSdk& sdk = UseFake(true);
  // The delays add up to 190 s and one more second covers the extra frames. The first load and
  // seven reloads make at least eight.
  Seconds(2.f + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  ASSERT_GE(sdk.loads.size(), 8u);
  // The delay doubles from 2 s and stops growing at 64 s, the sixth power of two.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (int i = 0; i < 7; ++i) {
    // The fake fails on the frame after the load.
    EXPECT_NEAR(sdk.loads[i + 1] - sdk.loads[i], expected[i] + engine::game_time::kFrameSeconds, 0.02) << i;
  }
  AdManager& manager = AdManager::Instance();
  // A successful load sets the count back to 0, so the next failure waits 2 s again instead of 64.
  manager.OnRewardedAdLoaded();
  EXPECT_EQ(manager.RetryAttemptRewarded(), 0);
  EXPECT_EQ(AdManager::RetryDelay(1), 2.f);
}

TEST_F(AdManagerTest, TheFailureActionStaysUntilReplacedAndIsSkippedOnceItsOwnerIsGone) {
  FakeSdk& sdk = UseFake(false);
  Placement& first = MakePlacement();
  AdManager::FailAction({&first, [&] { ++first.restored; }});
  sdk.ready = true;
  AdManager::IsVip(2, {&first, [&] { ++first.paid; }});
  // The SDK's callbacks are played by hand in their usual order: the reward comes first, then the
  // video is hidden. Hiding runs the failure action only for a video that was not paid.
  AdManager::Instance().OnRewardedAdReceivedReward();
  EXPECT_EQ(first.paid, 1);
  AdManager::Instance().OnRewardedAdHidden();
  EXPECT_EQ(first.restored, 0) << "a paid video is no failure";

  sdk.failing = true;
  AdManager::Instance().LoadRewardedAd();
  Frames(1);
  EXPECT_EQ(first.restored, 1) << "a later load failure still restores the placement that set it";

  // The action's capture refers to this placement, so running it after the object is destroyed
  // would touch a component that is gone. The owner passed with the action is what lets the
  // manager skip it.
  first.object().Destroy();
  const std::size_t loads = sdk.loads.size();
  // The failure above was the first in its row and waits 2 s, so a reload falls well within 4.5 s.
  Seconds(4.5f);
  EXPECT_GT(sdk.loads.size(), loads) << "the reload goes on without the action's owner";
}

TEST_F(AdManagerTest, TheBannerIsMadeOnlyWhenTheSceneAsksAndShowsOnceLoaded) {
  for (const bool wanted : {false, true}) {
    SCOPED_TRACE(wanted ? "banner wanted" : "no banner");
    // Clears the first round's manager, so that the second round creates its own with the other
    // setting.
    engine::SceneTree::Get().Reset();
    AdManager::makeSdk = [](AdManager& manager) {
      auto sdk = std::make_unique<FakeSdk>(manager);
      FakeSdk::last = sdk.get();
      return sdk;
    };
    engine::Object& holder = engine::Object::Create("AdManager");
    // The object stays inactive until its fields are set, because the manager reads them when it
    // is created.
    holder.SetActive(false);
    AdManager& manager = holder.Add<AdManager>();
    manager.openShowBanner = wanted;
    manager.bannerIDAndroid = "top-strip";
    holder.SetActive(true);
    FakeSdk& sdk = *FakeSdk::last;
    EXPECT_EQ(sdk.bannerUnit, wanted ? "top-strip" : "");
    EXPECT_EQ(sdk.bannerShows, 0) << "not before it has loaded";
    // The loaded callback is sent by hand; creating the banner does not show it.
    if (wanted) manager.OnBannerLoaded();
    EXPECT_EQ(sdk.bannerShows, wanted ? 1 : 0);
  }
  EXPECT_TRUE(Events().empty()) << "the banner reports nothing";
}

TEST_F(AdManagerTest, InterstitialsBackOffLikeVideosAndWaitForTheirGate) {
  FakeSdk& sdk = UseFake(true);
  AdManager& manager = AdManager::Instance();
  EXPECT_EQ(sdk.interstitialLoads, 0) << "the game never starts them";
  manager.InitializeInterstitialAds();
  // Loads start at 0 s and about 2 s and 6 s, and all three fail within these 7 s. The next would
  // follow 8 s after the third failure.
  Seconds(2.f + 4 + 1);
  EXPECT_EQ(manager.RetryAttemptInterstitial(), 3);
  EXPECT_EQ(sdk.interstitialLoads, 3);

  sdk.failing = false;
  sdk.interstitialReady = true;
  // More than 5 s have passed since creation, so this load resets the count but does not open the
  // interstitial by itself.
  manager.OnInterstitialLoaded();
  EXPECT_EQ(manager.RetryAttemptInterstitial(), 0);
  EXPECT_EQ(sdk.interstitialShows, 0) << "the opening one is due only within 5 s of creation";
  // Seven seconds have passed since the last video, which was never: the wait starts at 120.
  EXPECT_TRUE(manager.ShowInterstitial(100.f));
  // The show just before restarted the wait, so not even one second has gone by; 1.1 s later the
  // same request succeeds.
  EXPECT_FALSE(manager.ShowInterstitial(1.f)) << "the wait starts again at a show";
  Seconds(1.1f);
  EXPECT_TRUE(manager.ShowInterstitial(1.f));
  EXPECT_EQ(sdk.interstitialShows, 2);
  EXPECT_TRUE(Events().empty()) << "interstitials report nothing";
}

// Leaves the SDK factory empty, so the manager uses the desktop's own ads. The canvas is made
// first because the card is shown on it, and the wait lets the first video load before a test asks
// for one.
class DesktopAdsTest : public AdManagerTest {
 protected:
  void SetUp() override {
    AdManagerTest::SetUp();
    MakeCanvas();
    AdManager::Instance();
    Seconds(DesktopAds::Settings::loadSeconds + 0.1f);
  }
  // Null when no card is open, which the tests use to see that one has closed.
  static AdCard* Card() { return engine::scenes::FindBehaviour<AdCard>(); }
};

TEST_F(DesktopAdsTest, TheCardCountsDownAndPaysAtTheEnd) {
  Placement& placement = MakePlacement();
  engine::game_time::SetScale(0.f);  // a paused battle: the card runs in real time
  AdManager::IsVip(1, {&placement, [&] { ++placement.paid; }});
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(Card()->SecondsLeft(), DesktopAds::Settings::countdownSeconds);
  Card()->object().GetChild("Body/btn_Watch").Require<engine::ui::Button>().Click();
  // The button reports the click but does not end the card: the reward comes when the countdown
  // runs out.
  Seconds(DesktopAds::Settings::countdownSeconds + 0.1f);
  EXPECT_EQ(placement.paid, 1);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"ad_button_click", "ad_play", "ad_click", "ad_succes"}));
}

TEST_F(DesktopAdsTest, ClosingEarlyOrFailingToShowPaysNothingAndRunsTheFailureAction) {
  for (const bool failShow : {false, true}) {
    SCOPED_TRACE(failShow ? "failed display" : "closed early");
    // Events pile up over both rounds, so the count from before this round shows that it added
    // some of its own.
    const std::size_t before = EventNames().size();
    DesktopAds::Settings::failShow = failShow;
    Placement& placement = MakePlacement();
    AdManager::FailAction({&placement, [&] { ++placement.restored; }});
    AdManager::IsVip(10, {&placement, [&] { ++placement.paid; }});
    // With a failed display there is no card to close, and the failure action must run without a
    // click.
    if (!failShow) {
      ASSERT_NE(Card(), nullptr);
      Card()->object().GetChild("Body/Close").Require<engine::ui::Button>().Click();
    }
    Frames(1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(placement.paid, 0);
    EXPECT_EQ(placement.restored, 1);
    ASSERT_GT(EventNames().size(), before);
    // A failed display reports ad_fail, while closing early adds nothing after ad_play.
    EXPECT_EQ(EventNames().back(), failShow ? "ad_fail" : "ad_play");
    Seconds(DesktopAds::Settings::loadSeconds + 0.1f);  // the next video loads
  }
}

TEST_F(DesktopAdsTest, TheOpeningInterstitialIsACardThatPaysNothingAndShowsOnce) {
  AdManager::Instance().InitializeInterstitialAds();
  Seconds(DesktopAds::Settings::loadSeconds + 0.1f);
  ASSERT_NE(Card(), nullptr) << "it loaded within 5 s of creation";
  EXPECT_EQ(Card()->object().Name(), "AdInterstitial");
  // Nobody touches the card: it closes by itself when the countdown ends.
  Seconds(DesktopAds::Settings::countdownSeconds + 0.1f);
  EXPECT_EQ(Card(), nullptr);
  Seconds(DesktopAds::Settings::loadSeconds + 0.1f);
  EXPECT_EQ(Card(), nullptr) << "the next one loads but waits to be asked for";
  EXPECT_TRUE(Events().empty());
}

// Uses the plain fixture because DesktopAdsTest creates the manager in its set-up, before the
// banner could be asked for. The factory is empty here too, so the desktop ads are used.
TEST_F(AdManagerTest, TheDesktopBannerStaysOverTheCardsAndFromSceneToScene) {
  MakeCanvas();
  engine::Object& holder = engine::Object::Create("AdManager");
  holder.SetActive(false);
  AdManager& manager = holder.Add<AdManager>();
  manager.openShowBanner = true;
  holder.SetActive(true);
  Seconds(2 * DesktopAds::Settings::loadSeconds + 0.1f);
  engine::Object* banner = engine::scenes::Find("AdBanner");
  ASSERT_NE(banner, nullptr);
  AdManager::IsVip(3, {});
  ASSERT_NE(engine::scenes::Find("Canvas/AdCard"), nullptr);
  // The strip has a canvas of its own with a higher sorting order, which is what puts it over a
  // card on the scene's canvas.
  EXPECT_GT(banner->Require<engine::ui::Canvas>().sortingOrder,
            engine::scenes::Find("Canvas")->Require<engine::ui::Canvas>().sortingOrder);

  // The next scene brings its own canvas; the strip is still there, over it.
  engine::scenes::SetBuilder([](engine::Scene&, std::string_view) { MakeCanvas(); });
  // The load is only requested here and happens in the next frame, so the builder has to stay set
  // until that frame has run.
  engine::SceneTree::Get().RequestLoad("Lobby");
  Frames(1);
  engine::scenes::SetBuilder(nullptr);
  EXPECT_EQ(engine::scenes::Find("Canvas/AdCard"), nullptr);
  // The same pointer as before: the strip itself survived the change of scene and was not made
  // again.
  EXPECT_EQ(engine::scenes::Find("AdBanner"), banner);
  manager.HideBanner();
  Frames(1);
  EXPECT_EQ(engine::scenes::Find("AdBanner"), nullptr);
}

}  // namespace
}  // namespace game
