#include "foundation/services/ads/desktop_ads.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "foundation/services/ads/ad_card.h"
#include "foundation/services/ads/ad_manager.h"

namespace game {

DesktopAds::DesktopAds(AdManager& listener) : listener(&listener) {}

// The SDK's answers come on a later frame, as a real one's do; the timers belong to the manager and go with it.

void DesktopAds::Initialize(std::string_view, engine::Action onInitialized) {
  listener->CallAfter("AdSdk.Initialize", 0.f, [onInitialized] { onInitialized(); });
}

void DesktopAds::LoadRewardedAd(std::string_view) {
  if (ready || listener->IsScheduled("AdSdk.Load")) return;
  listener->CallAfter("AdSdk.Load", Settings::loadSeconds, [this] {
    if (Settings::failLoad) {
      listener->OnRewardedAdLoadFailed();
      return;
    }
    ready = true;
    listener->OnRewardedAdLoaded();
  });
}

void DesktopAds::ShowRewardedAd(std::string_view) {
  ready = false;
  if (Settings::failShow) {
    listener->CallAfter("AdSdk.Show", 0.f, [this] { listener->OnRewardedAdDisplayFailed(); });
    return;
  }
  AdManager& manager = *listener;
  engine::Object* canvas = engine::scenes::Find("Canvas");
  auto& card = engine::Instantiate("Services/AdCard", canvas).Require<AdCard>();
  card.Play(Settings::countdownSeconds, {.displayed = {&manager, &AdManager::OnRewardedAdDisplayed},
                                         .clicked = {&manager, &AdManager::OnRewardedAdClicked},
                                         .rewarded = {&manager, &AdManager::OnRewardedAdReceivedReward},
                                         .hidden = {&manager, &AdManager::OnRewardedAdHidden}});
}

}  // namespace game
