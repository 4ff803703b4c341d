/*
 * Carries a rewarded-ad request from a button to its reward or its failure action, through the SDK
 * object made in `Setup`. The SDK's events come back through the `On` methods, which report
 * analytics, settle the request and load the next ad. The request's action, position and reward
 * flag are members, so a new request replaces the last one's. Interstitials have a load cycle of
 * their own.
 */
#include "foundation/services/ads/ad_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/ads/ad_sdk.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"

namespace game {

REGISTER_BEHAVIOUR(AdManager);

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::IsVip(int Id, engine::Action action) {
  // In this case the action runs at once, with no ad shown and no analytics event reported.
  if (PlayerData::MonthCardPro == 1) {
    action();
    return;
  }
  Instance().ShowRewardVideo(Id, std::move(action));
}

// One slot serves all placements and is not cleared after it runs, so set it before the request it
// belongs to.
void AdManager::FailAction(engine::Action action) { Instance().failact = std::move(action); }

void AdManager::Setup() {
  VoskBehaviour::Setup();
  object().SurviveSceneChange();
  // The desktop stands where a phone other than an iPhone would.
  sdkKey = appIDAndroid;
  bannerID = bannerIDAndroid;
  InterstitialsID = interstitialID;
  videoID = rewardedVideoAdsID;
  lastNow = engine::game_time::RealNow();
  // `makeSdk` is read only here, so a replacement for the desktop ads must be in place before the
  // manager is created.
  sdk = makeSdk ? makeSdk(*this) : std::make_unique<DesktopAds>(*this);
  sdk->Initialize(sdkKey, {this, &AdManager::OnSdkInitialized});
}

void AdManager::OnSdkInitialized() {
  engine::LogInfo("ads: the SDK is ready");
  if (openShowBanner) sdk->CreateBanner(bannerID);
  if (openShowOpenAD) isOnceOpenAd = true;
  LoadRewardedAd();
}

void AdManager::Update() { AdOpenTime += engine::game_time::Delta(); }

void AdManager::Report(std::string_view event) const {
  const AnalysisParameters parameters{
      {"level_int", std::to_string(GameData::level_int)}, {"ad_type", "rv"}, {"ad_position", std::to_string(adFrom)}};
  VoskSingleton<AnalysisManager>::Instance().Analysis(event, &parameters);
}

void AdManager::RunFailAction() {
  engine::Guard([&] { failact(); });
}

void AdManager::ShowRewardVideo(int adFromValue, engine::Action act) {
  click = std::move(act);
  adFrom = adFromValue;
  Report("ad_button_click");
  if (!sdk->IsRewardedAdReady(videoID)) {
    engine::LogInfo("Rewarded Loding " + videoID);
    // Nothing will call back for this request, so the placement hears of it now.
    RunFailAction();
    return;
  }
  AdOpenTime = 0.f;
  // Cleared before the ad is shown, because the hidden event reads it to tell an early close from
  // a paid one.
  isRewardAdded = false;
  engine::LogInfo("Rewarded was loaded succesfully! " + videoID);
  sdk->ShowRewardedAd(videoID);
}

// The delay in seconds doubles with each failure in a row and stops at 64: one failure gives 2,
// three give 8, six or more give 64. A successful load sets the count back to 0.
float AdManager::RetryDelay(int failures) {
  constexpr int kMostDoublings = 6;
  return std::exp2(static_cast<float>(std::min(kMostDoublings, failures)));
}

void AdManager::LoadRewardedAd() {
  engine::LogInfo("ads: loading " + videoID);
  sdk->LoadRewardedAd(videoID);
}

void AdManager::OnRewardedAdLoaded() { retryAttemptRewarded = 0; }

void AdManager::OnRewardedAdLoadFailed() {
  ++retryAttemptRewarded;
  // Scheduled first, so that a failure action that throws cannot stop the reloading.
  CallAfter("LoadRewardedAd", RetryDelay(retryAttemptRewarded), &AdManager::LoadRewardedAd);
  RunFailAction();
}

void AdManager::OnRewardedAdDisplayed() { Report("ad_play"); }

void AdManager::OnRewardedAdClicked() { Report("ad_click"); }

void AdManager::OnRewardedAdDisplayFailed() {
  Report("ad_fail");
  RunFailAction();
  LoadRewardedAd();
}

void AdManager::OnRewardedAdHidden() {
  // This relies on the reward event coming before the hidden one, the order in which `AdCard`
  // calls its listener. An ad closed early sends no reward, so the failure action runs.
  if (!isRewardAdded) RunFailAction();
  LoadRewardedAd();
}

void AdManager::OnRewardedAdReceivedReward() {
  isRewardAdded = true;
  engine::Guard([&] { click(); });
  Report("ad_succes");
}

void AdManager::OnBannerLoaded() { sdk->ShowBanner(bannerID); }

void AdManager::HideBanner() { sdk->HideBanner(bannerID); }

// `OnSdkInitialized` starts only the rewarded loading, so the interstitial cycle needs this call
// to begin. After that, a failed load, a failed display or a hidden ad leads to the next load.
void AdManager::InitializeInterstitialAds() { LoadInterstitial(); }

void AdManager::LoadInterstitial() { sdk->LoadInterstitial(InterstitialsID); }

void AdManager::OnInterstitialLoaded() {
  retryAttemptInterstitial = 0;
  // The opening ad is shown once, and only if it loads within `kOpenAdSeconds` of the time taken
  // in `Setup`. An ad that loads later stays ready for `ShowInterstitial`.
  if (isOnceOpenAd && engine::game_time::RealNow() - lastNow < kOpenAdSeconds) {
    isOnceOpenAd = false;
    sdk->ShowInterstitial(InterstitialsID);
  }
}

void AdManager::OnInterstitialLoadFailed() {
  ++retryAttemptInterstitial;
  CallAfter("LoadInterstitial", RetryDelay(retryAttemptInterstitial), &AdManager::LoadInterstitial);
}

void AdManager::OnInterstitialDisplayFailed() { LoadInterstitial(); }

void AdManager::OnInterstitialHidden() { LoadInterstitial(); }

bool AdManager::ShowInterstitial(float afterSeconds) {
  // `AdOpenTime` is also reset when a rewarded ad is shown, so the gap counts from either kind. It
  // grows by game time, unlike the opening ad's real-time limit.
  if (AdOpenTime < afterSeconds || !sdk->IsInterstitialReady(InterstitialsID)) return false;
  AdOpenTime = 0.f;
  sdk->ShowInterstitial(InterstitialsID);
  return true;
}

}  // namespace game
