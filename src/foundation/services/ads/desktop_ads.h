// The desktop's advertising: a "video" is a modal card with a short countdown, shown over the interface. It pays at
// the end of the countdown; closing it early pays nothing. An interstitial is the same card without pay, the banner a
// strip across the top of the screen that stays from scene to scene. Tests make loading or showing fail through
// `Settings`.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "foundation/services/ads/ad_card.h"
#include "foundation/services/ads/ad_sdk.h"

namespace game {

class AdManager;

class DesktopAds final : public AdSdk {
 public:
  struct Settings {
    /// Every load of a video or an interstitial fails.
    static inline bool failLoad = false;
    /// Every show of a video or an interstitial fails.
    static inline bool failShow = false;
    /// Game seconds a load takes.
    static inline float loadSeconds = 0.5f;
    /// Real seconds the card counts down before it pays.
    static inline int countdownSeconds = 5;
    static void Reset() { failLoad = failShow = false, loadSeconds = 0.5f, countdownSeconds = 5; }
  };

  explicit DesktopAds(AdManager& listener);

  void Initialize(std::string_view sdkKey, engine::Action onInitialized) override;
  void LoadRewardedAd(std::string_view unitId) override;
  bool IsRewardedAdReady(std::string_view) const override { return ready; }
  void ShowRewardedAd(std::string_view unitId) override;
  void CreateBanner(std::string_view unitId) override;
  void ShowBanner(std::string_view unitId) override;
  void HideBanner(std::string_view unitId) override;
  void LoadInterstitial(std::string_view unitId) override;
  bool IsInterstitialReady(std::string_view) const override { return interstitialReady; }
  void ShowInterstitial(std::string_view unitId) override;

 private:
  /// Loads on the manager's timer, which goes with it, and calls back a load later.
  void Load(const char* timer, bool& loaded, void (AdManager::*onLoaded)(), void (AdManager::*onFailed)());
  void OpenCard(const char* name, AdCard::Listener cardListener);

  engine::Ref<AdManager> listener;
  bool ready = false;
  bool interstitialReady = false;
  bool bannerLoaded = false;
  /// The strip on the screen, with its own canvas, until hidden.
  engine::Ref<engine::Object> banner;
};

}  // namespace game
