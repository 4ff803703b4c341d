// What the game asks of an advertising SDK for rewarded videos. The SDK answers through the `AdManager`'s callbacks,
// always later than the call that caused them, never inside it.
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
};

}  // namespace game
