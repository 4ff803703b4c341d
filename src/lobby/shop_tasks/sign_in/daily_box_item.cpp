/*
 * Runs one cumulative box from the day and status its panel hands to Init. The status alone
 * decides the look in refreshShown and the outcome of a press in btnClickEvent: preview, claim or
 * nothing. A press first holds the request and plays the click animation, and the decision comes
 * in the animation's callback. A successful answer changes the status and redraws the box.
 */
#include "lobby/shop_tasks/sign_in/daily_box_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_checkin_cum.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/tip_rward_frame.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyBoxItem);

namespace {

constexpr int kReasonSignIn = 11;
/// The preview opens this far above the box, clear of the finger.
constexpr engine::Vec2 kPreviewRaise{0.f, 50.f};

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
  // A refresh can arrive while a claim is under way, so the button is left alone until the request
  // has ended. An unearned box stays pressable, because its press opens the preview.
  if (!claim.Pending()) btn_click->SetInteractable(status != kClaimed);
  if (btn_click->object().ChildCount() > 0) btn_click->object().Child(0).SetActive(IsCanGet);
  trans_tipGet->SetActive(status == kClaimed);
  if (auto* image = btn_click->object().Get<engine::ui::Image>()) image->SetSprite(status == kClaimed ? got : get);
}

void DailyBoxItem::btnClickEvent() {
  if (status == kNotEarned) {
    // A box not earned yet previews what it holds, just above itself.
    if (TipRwardFrame* preview = LobbyUIController::Part(&LobbyUIController::TipRwardFrame)) {
      const int row = TabGet::Get_static_checkin_cum_ORDERID(day);
      const engine::Vec2 at = engine::XY(btn_click->transform().Position());
      // Row 0 means the table has no entry for this day count, and then no preview opens.
      if (row != 0) {
        preview->OpenFrame(UIConst::GetScreenPointToLocalPoint(at) + kPreviewRaise,
                           TabGet::Get_static_reward_data_ORDERIDs(Template::static_checkin_cum::Tables[row].Reward));
      }
    }
    claim.End();
    return;
  }
  // The press already took the hold, so a path that sends nothing has to end it itself.
  if (status != kClaimable) {
    claim.End();
    return;
  }
  claim.Send(
      net::http::HttpApi::receiveCumulativeReward,
      [this](engine::Action done) { AccountManager::Instance().ReceiveCumulativeReward(day, done); },
      [this] {
        const account::Reward* reward = claim_reward::Of(AccountManager::Instance().ReceiveCumulativeSignInData);
        // Without a reward in the answer the status stays as it was, and nothing is counted or
        // shown.
        if (!reward) return;
        PlayerData::AnalysisGet(*reward, kReasonSignIn);
        claim_reward::Show(reward);
        status = kClaimed;
        refreshShown();
      });
}

}  // namespace game
