/*
 * Shows one growth fund reward and claims it. OnStart fills the icon from the level's reward for
 * this track and binds the button; RefreshView sets the state, which Claim checks before it sends.
 * States are also written to the cache through GrowthFundView::SetCachedState, so that a later
 * reading agrees with the cell.
 */
#include "lobby/shop_tasks/offers/growth_fund_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_fund_level.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GrowthFundItem);

namespace {

constexpr int kReasonGrowthFund = 43;
constexpr int kCard = 1;

}  // namespace

// Track 1 is always open. For tracks 2 and 3 a true IsLockGrowthFund flag means open, whatever its
// name suggests; other values of payType are closed.
bool GrowthFundItem::TrackOpen() const {
  return payType == 1 || (payType == 2 && PlayerData::IsLockGrowthFund2) ||
         (payType == 3 && PlayerData::IsLockGrowthFund3);
}

// orderId and payType must be set before this runs: they choose the level row and its reward
// group. With no reward rows the icon keeps what it had, yet the button is still bound.
void GrowthFundItem::OnStart() {
  const auto& level = Template::static_fund_level::Tables[orderId];
  const int group = payType == 1 ? level.Reward1 : payType == 2 ? level.Reward2 : level.Reward3;
  const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(group);
  if (!rows.empty()) {
    const auto& first = Template::static_reward_data::Tables[rows.front()];
    initData(engine::TryParseInt(first.ItemId).value_or(0), first.ItemMaxNum, first.ItemQuality);
  }
  claim.Bind(btn_click, [this] {
    claim.Hold();
    engine::Object* parent = btn_click->object().Parent();
    LobbyUIController::ClickAni(parent ? parent->transform() : btn_click->transform(), {this, &GrowthFundItem::Claim});
  });
}

void GrowthFundItem::initData(int itemId, int number, int quality) {
  ItemId = itemId;
  Number = number;
  QualityType = static_cast<game::QualityType>(quality);
  img_icon->SetSprite("Sprite/" + Template::static_item_data::Tables[itemId].Pic);
  if (itemId == RwardItem::kGems) img_icon->SetNativeSize();
  // An empty sprite name leaves the background unchanged.
  if (const std::string card = UIConst::GetQualityTypeSpriteBg(kCard, QualityType); !card.empty()) {
    img_bg->SetSprite(card);
  }
  text_value->SetText("x" + std::to_string(number));
}

// `given` stands unless isUpLevel asks for a new verdict, and a claimed state is not taken back by
// that. For a row of level 10, a player at 12 with the track open gets claimable; with the track
// closed, not attained, and the cache stays as it was.
void GrowthFundItem::RefreshView(int given, bool isUpLevel) {
  status = given;
  if (isUpLevel && status != kClaimed) {
    status = TrackOpen() && PlayerData::PlayerLevel >= Template::static_fund_level::Tables[orderId].Level
                 ? kClaimable
                 : kNotAttained;
    // The next lobby load reads the record, not this entry.
    if (TrackOpen()) GrowthFundView::SetCachedState(payType, orderId, status);
  }
  text_value->SetActive(status != kClaimed);
  img_tipGet->SetActive(status == kClaimable);
  img_Get->SetActive(status == kClaimed);
  img_lock->SetActive(!TrackOpen());
}

void GrowthFundItem::Claim() {
  // The press already holds the button, so a cell with nothing to claim has to end the hold
  // itself.
  if (status != kClaimable) {
    claim.End();
    return;
  }
  claim.Send(
      net::http::HttpApi::receiveGrowthFundAward,
      [this](engine::Action done) {
        AccountManager::Instance().ReceiveGrowthFundAward(std::to_string(payType), std::to_string(orderId), done);
      },
      [this] {
        // The cell and the cache are marked before the reward is looked at, so an answer without a
        // reward still counts as claimed.
        status = kClaimed;
        GrowthFundView::SetCachedState(payType, orderId, kClaimed);
        const account::Reward* reward = claim_reward::Of(AccountManager::Instance().GrowthFundAwardData);
        if (reward) PlayerData::AnalysisGet(*reward, kReasonGrowthFund);
        RefreshView(kClaimed, false);
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (lobby && lobby->LobbyView) lobby->LobbyView->RefreshGrowthFundBtnShown();
        claim_reward::Show(reward);
      });
}

}  // namespace game
