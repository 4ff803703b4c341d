#include "lobby/shop_tasks/sign_in/daily_box_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyBoxItem);

namespace {

constexpr int kReasonSignIn = 11;
/// "Sign in on %s days to open".
constexpr int kTextBoxNeeds = 952;

}  // namespace

void DailyBoxItem::OnCreate() {
  claim.Bind(btn_click, [this] {
    claim.Hold();
    LobbyUIController::ClickAni(btn_click->transform(), {this, &DailyBoxItem::btnClickEvent});
  });
}

void DailyBoxItem::Init(int boxDay, int boxStatus) {
  day = boxDay;
  status = boxStatus;
  text_day->SetText(std::to_string(day));
  refreshShown();
}

void DailyBoxItem::refreshShown() {
  IsCanGet = status == kClaimable;
  if (!claim.Pending()) btn_click->SetInteractable(status != kClaimed);
  if (btn_click->object().ChildCount() > 0) btn_click->object().Child(0).SetActive(IsCanGet);
  trans_tipGet->SetActive(status == kClaimed);
  if (auto* image = btn_click->object().Get<engine::ui::Image>()) image->SetSprite(status == kClaimed ? got : get);
}

void DailyBoxItem::btnClickEvent() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (status == kNotEarned) {
    // What the box holds is told when it is earned; before, how many days it needs.
    if (lobby) {
      lobby->OpenOtherTip(
          engine::Replace(MultilingualManager::GetValue(kTextBoxNeeds).value_or(""), "%s", std::to_string(day)));
    }
    claim.End();
    return;
  }
  if (status != kClaimable) {
    claim.End();
    return;
  }
  claim.Send(
      net::http::HttpApi::receiveCumulativeReward,
      [this](engine::Action done) { AccountManager::Instance().ReceiveCumulativeReward(day, done); },
      [this] {
        const account::Reward* reward = claim_reward::Of(AccountManager::Instance().ReceiveCumulativeSignInData);
        if (!reward) return;
        PlayerData::AnalysisGet(*reward, kReasonSignIn);
        claim_reward::Show(reward);
        status = kClaimed;
        refreshShown();
      });
}

}  // namespace game
