/*
 * Plays the part of an ad network with timers set on the manager and modal cards. A load raises a
 * ready flag when its timer fires, and a show lowers it again, so every show uses up one load.
 * Failures arrive by timer just as successes do. The banner's loaded flag stays up instead, so the
 * strip can be hidden and shown again without another load.
 */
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

// `timer` is also the key that stops a second request while one is pending. A call made when
// loaded or pending gets no callback of its own.
void DesktopAds::Load(const char* timer, bool& loaded, void (AdManager::*onLoaded)(), void (AdManager::*onFailed)()) {
  if (loaded || listener->IsScheduled(timer)) return;
  listener->CallAfter(timer, Settings::loadSeconds, [this, &loaded, onLoaded, onFailed] {
    // Read when the timer fires, so a switch made during the wait still decides this load.
    if (Settings::failLoad) {
      (listener.Get()->*onFailed)();
      return;
    }
    // Raised before the callback, so a listener that shows the ad from inside it already finds it
    // ready.
    loaded = true;
    (listener.Get()->*onLoaded)();
  });
}

void DesktopAds::LoadRewardedAd(std::string_view) {
  Load("AdSdk.Load", ready, &AdManager::OnRewardedAdLoaded, &AdManager::OnRewardedAdLoadFailed);
}

void DesktopAds::ShowRewardedAd(std::string_view) {
  // Lowered before the failure check: a failed show uses up the video too.
  ready = false;
  if (Settings::failShow) {
    listener->CallAfter("AdSdk.Show", 0.f, [this] { listener->OnRewardedAdDisplayFailed(); });
    return;
  }
  AdManager& manager = *listener;
  OpenCard("Services/AdCard", {.displayed = {&manager, &AdManager::OnRewardedAdDisplayed},
                               .clicked = {&manager, &AdManager::OnRewardedAdClicked},
                               .rewarded = {&manager, &AdManager::OnRewardedAdReceivedReward},
                               .hidden = {&manager, &AdManager::OnRewardedAdHidden}});
}

void DesktopAds::CreateBanner(std::string_view) {
  listener->CallAfter("AdSdk.Banner", Settings::loadSeconds, [this] {
    bannerLoaded = true;
    listener->OnBannerLoaded();
  });
}

void DesktopAds::ShowBanner(std::string_view) {
  // A second strip would replace the first in `banner`, and `HideBanner` could no longer reach the
  // first.
  if (!bannerLoaded || banner) return;
  // A phone's banner lies over the game, not in a scene: this one keeps its own canvas over every scene.
  banner = &engine::Instantiate("Services/AdBanner");
  banner->SurviveSceneChange();
}

void DesktopAds::HideBanner(std::string_view) {
  if (banner) banner->Destroy();
  banner = nullptr;
}

void DesktopAds::LoadInterstitial(std::string_view) {
  Load("AdSdk.LoadInterstitial", interstitialReady, &AdManager::OnInterstitialLoaded,
       &AdManager::OnInterstitialLoadFailed);
}

void DesktopAds::ShowInterstitial(std::string_view) {
  interstitialReady = false;
  if (Settings::failShow) {
    listener->CallAfter("AdSdk.ShowInterstitial", 0.f, [this] { listener->OnInterstitialDisplayFailed(); });
    return;
  }
  OpenCard("Services/AdInterstitial", {.hidden = {listener.Get(), &AdManager::OnInterstitialHidden}});
}

void DesktopAds::OpenCard(const char* name, AdCard::Listener cardListener) {
  engine::Object* canvas = engine::scenes::Find("Canvas");
  AdCard& card = engine::Instantiate(name, canvas).Require<AdCard>();
  card.Play(Settings::countdownSeconds, std::move(cardListener));
}

}  // namespace game
