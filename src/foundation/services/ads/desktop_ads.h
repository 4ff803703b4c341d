// The desktop's advertising: a "video" is a modal card with a short countdown, shown over the interface. It pays at
// the end of the countdown; closing it early pays nothing. Tests make loading or showing fail through `Settings`.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/services/ads/ad_sdk.h"

namespace game {

class AdManager;

class DesktopAds final : public AdSdk {
 public:
  struct Settings {
    /// Every load fails.
    static inline bool failLoad = false;
    /// Every show fails.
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

 private:
  engine::Ref<AdManager> listener;
  bool ready = false;
};

}  // namespace game
