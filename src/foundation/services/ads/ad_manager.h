// The game's one gateway to advertising: keeps a rewarded video loaded, reloading with a growing wait after each
// failure, and serves every rewarded placement through `IsVip`. Accounts with the ad-free card are paid at once.
// Each step of a video is reported to analytics. It survives scene changes. It can also show a banner at the top of
// the screen; its interstitials are ready for use but nothing in the game shows one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "foundation/framework/vosk_singleton.h"

namespace game {

class AdSdk;

class AdManager : public VoskSingleton<AdManager> {
 public:
  /// Settings of the scene.
  bool openShowBanner = false;
  bool openShowOpenAD = true;
  std::string appIDAndroid = "desktop";
  std::string appIDIos = "desktop";
  std::string bannerIDAndroid = "banner";
  std::string bannerIDIos = "banner";
  std::string interstitialID = "interstitial";
  std::string interstitialIDIos = "interstitial";
  std::string rewardedVideoAdsID = "rewarded";
  std::string rewardedVideoAdsIDIos = "rewarded";
  FIELDS(openShowBanner, openShowOpenAD, appIDAndroid, appIDIos, bannerIDAndroid, bannerIDIos, interstitialID,
         interstitialIDIos, rewardedVideoAdsID, rewardedVideoAdsIDIos)

  /// Makes the SDK a new manager talks to; the desktop card unless a test sets its own.
  static inline std::function<std::unique_ptr<AdSdk>(AdManager&)> makeSdk;

  AdManager();
  ~AdManager() override;

  /// The entry of every placement (1 to 11): pays at once with the ad-free card, else shows a video.
  static void IsVip(int Id, engine::Action action);
  /// The action run whenever a video cannot pay: none loaded, a failed load or display, or one closed early. It
  /// stays until another placement replaces it; one whose owner has gone is skipped.
  static void FailAction(engine::Action action);
  void ShowRewardVideo(int adFrom, engine::Action act);

  /// Seconds before loading again after `failures` consecutive failed loads: 2, 4, ... 64, then 64.
  static float RetryDelay(int failures);
  void LoadRewardedAd();

  // The SDK's callbacks.
  void OnSdkInitialized();
  void OnRewardedAdLoaded();
  void OnRewardedAdLoadFailed();
  void OnRewardedAdDisplayed();
  void OnRewardedAdClicked();
  void OnRewardedAdDisplayFailed();
  void OnRewardedAdHidden();
  void OnRewardedAdReceivedReward();
  /// A loaded banner shows at once.
  void OnBannerLoaded();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnInterstitialDisplayFailed();
  void OnInterstitialHidden();

  void HideBanner();
  /// Subscribes to interstitials and loads the first; the game never calls it.
  void InitializeInterstitialAds();
  void LoadInterstitial();
  /// Shows a loaded interstitial once `AdOpenTime` has reached `afterSeconds`; true when it did.
  bool ShowInterstitial(float afterSeconds);

  const std::string& VideoID() const { return videoID; }
  int RetryAttemptRewarded() const { return retryAttemptRewarded; }
  int RetryAttemptInterstitial() const { return retryAttemptInterstitial; }

 protected:
  /// Registers nothing: the first `Instance` does, so a manager placed in a scene is found there.
  void Setup() override;

 private:
  void Update() override;
  void Report(std::string_view event) const;
  void RunFailAction();

  std::unique_ptr<AdSdk> sdk;
  std::string sdkKey, bannerID, InterstitialsID, videoID;
  engine::Action click;
  engine::Action failact;
  int adFrom = 0;
  int retryAttemptRewarded = 0;
  int retryAttemptInterstitial = 0;
  /// The one interstitial of the opening is still due: shown if one loads within `kOpenAdSeconds` of creation.
  bool isOnceOpenAd = false;
  static constexpr double kOpenAdSeconds = 5.0;
  /// Real seconds at creation.
  double lastNow = 0.0;
  /// Seconds since the last video; gates interstitials, which the game does not show.
  float AdOpenTime = 120.f;
  /// Whether the video on screen paid; one closed without paying runs the failure action.
  bool isRewardAdded = false;
};

}  // namespace game
