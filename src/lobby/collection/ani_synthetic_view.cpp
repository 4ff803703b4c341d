/*
 * Plays the merge animation for a fixed time and then hands over to the reward pop-up. Showing the
 * view starts a named timer, and the timer's end reads the merge answer kept by the account
 * manager, opens the rewards and takes the used-up items out of the player state. `SetItemType`
 * sets the flag that picks both the list to remove from and the merge screen to return to, so it
 * has to run before the timer ends.
 */
#include "lobby/collection/ani_synthetic_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/collection_reports.h"
#include "lobby/collection/consumed_items.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(AniSyntheticView);

namespace {

constexpr const char* kEndTimer = "AniEnd";
constexpr float kPulse = 1.15f;

}  // namespace

void AniSyntheticView::OnCreate() {
  if (btn_exit) btn_exit->onClick.Add(this, [this] { CloseView(); });
}

void AniSyntheticView::OnShow() {
  if (btn_exit) btn_exit->object().SetActive(false);
  if (caption) caption->SetActive(true);
  // The animation restarts at every showing and ends in `AniEnd`.
  Cancel(kEndTimer);
  // 1.6 seconds until the result. The timer of an earlier showing is cancelled first, otherwise a
  // quick reopening would let the old one end this animation early.
  CallAfter(kEndTimer, kAnimationSeconds, &AniSyntheticView::AniEnd);
  if (spinner) {
    // A tween left from the last showing would go on fighting the new ones, and it may have
    // stopped halfway, so rotation and scale are also put back.
    engine::tween::KillTarget(spinner->transform());
    spinner->transform().SetLocalRotation(0.f);
    spinner->transform().SetLocalScale(1.f);
    engine::tween::Rotate(spinner->transform(), -360.f, kAnimationSeconds);
    // Two loops of 0.8 seconds: up to 1.15 and back to 1, ending together with the 1.6-second
    // turn.
    engine::tween::Scale(spinner->transform(), kPulse, kAnimationSeconds / 2.f).Loops(2, engine::LoopType::Yoyo);
  }
}

void AniSyntheticView::SetItemType(int type) {
  for (const auto& picture : roles) {
    if (picture) picture->SetActive(type == kHeroes);
  }
  for (const auto& picture : equips) {
    if (picture) picture->SetActive(type == kEquipment);
  }
  // The screen goes back to the merge that asked, also when the answer brought nothing.
  isEquip = type == kEquipment;
}

void AniSyntheticView::AniEnd() {
  if (btn_exit) btn_exit->object().SetActive(true);
  if (caption) caption->SetActive(false);
  CollectionLinks::PlaySound(CollectionSfx::kMergeDone);
  const auto& kept = AccountManager::Instance().ComplexData;
  // With no answer kept this is an empty result: the pop-up still opens, with nothing in it, and
  // its callback still leads back.
  const account::Complex answer = kept && kept->body && kept->body->complex ? *kept->body->complex : account::Complex{};
  if (auto* rewards = CollectionLinks::Find<RewardOnLobbyPanel>()) {
    rewards->OpenPanel(answer.backpack.value_or(std::vector<account::Backpack>{}), answer.gold, "syn",
                       {this, [this] { CloseView(); }});
  }
  const std::vector<int> consumed = answer.consumeItem.value_or(std::vector<int>{});
  if (isEquip) {
    RemoveEquips(consumed);
  } else {
    RemoveRoles(consumed);
  }
}

void AniSyntheticView::CloseView() {
  // Both the exit button and the reward pop-up can lead here; once the view is hidden a second
  // call must not open the merge screen again.
  if (!object().ActiveSelf()) return;
  if (btn_exit) btn_exit->object().SetActive(false);
  CollectionLinks::Open(isEquip ? "EquipSyn" : "RoleSyn");
}

}  // namespace game
