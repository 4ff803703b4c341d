// What the game asks of an advertising SDK: rewarded videos, a banner and interstitials. The SDK answers through the
// `AdManager`'s callbacks, always later than the call that caused them, never inside it.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace game {

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  /// Starts the SDK with its key and runs `onInitialized` once it is ready.
  virtual void Initialize(std::string_view sdkKey, engine::Action onInitialized) = 0;
  virtual void LoadRewardedAd(std::string_view unitId) = 0;
  virtual bool IsRewardedAdReady(std::string_view unitId) const = 0;
  virtual void ShowRewardedAd(std::string_view unitId) = 0;

  /// Makes the banner at the top centre of the screen and loads it; it shows only when asked to.
  virtual void CreateBanner(std::string_view unitId) = 0;
  virtual void ShowBanner(std::string_view unitId) = 0;
  virtual void HideBanner(std::string_view unitId) = 0;

  virtual void LoadInterstitial(std::string_view unitId) = 0;
  virtual bool IsInterstitialReady(std::string_view unitId) const = 0;
  virtual void ShowInterstitial(std::string_view unitId) = 0;
};

}  // namespace game
