/*
 * Draws one daily-deal cell and carries out its video take. InitData copies the counters from the
 * cached record, and RefreshView derives the look from those copies. A press holds the button,
 * plays the animation and runs OnClickBtnSelect, which either ends in Done or goes on through
 * video, server request and reward pop-up. After a take the copy and the record are changed
 * together.
 */
#include "lobby/shop_tasks/offers/daily_deal_item.h"
#include "lobby/shop_tasks/offers/claim_reward.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DailyDealItem);

namespace {

/// "Sold out".
constexpr int kTextSoldOut = 860;

}  // namespace

// Points into the live cache, so writing through it patches the record; look it up again for each
// use. A type other than daily or weekly reads the monthly list.
account::GiftPackage* DailyDealItem::Entry(int type, int index) {
  auto& kept = AccountManager::Instance().DailyDealData;
  if (!kept || !kept->body || !kept->body->DiscountsGiftPackage) return nullptr;
  account::DiscountsGiftPackage& deals = *kept->body->DiscountsGiftPackage;
  auto& list = type == kDaily    ? deals.dailyGiftPackage
               : type == kWeekly ? deals.weeklyGiftPackage
                                 : deals.monthlyGiftPackage;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

void DailyDealItem::OnCreate() {
  take.Bind(btn_Select, [this] {
    take.Hold();
    LobbyUIController::ClickAni(transform(), {this, &DailyDealItem::OnClickBtnSelect});
  });
  // A button given back takes its own look again; a sold-out pack stays greyed.
  take.onAbandoned = [this] { RefreshView(); };
}

void DailyDealItem::OnStart() { RefreshView(); }

void DailyDealItem::Done() {
  take.End();
  RefreshView();
}

// Without a record entry the counters become 0, which SoldOut reads as sold out. Surplus icons are
// hidden: with three icons and two reward rows, the third goes.
void DailyDealItem::InitData(int orderId, int type, int index) {
  Index = index;
  Type = type;
  OrderId = orderId;
  const account::GiftPackage* entry = Entry(type, index);
  Free = entry ? entry->totallyFree : 0;
  Ads = entry ? entry->watchAds : 0;
  currencyPay = entry ? entry->currencyPay : 0;
  const std::vector<int> rows =
      TabGet::Get_static_reward_data_ORDERIDs(Template::static_product_data::Tables[orderId].Reward);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rewards[i]->SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    const auto& row = Template::static_reward_data::Tables[rows[i]];
    rewards[i]->initData(engine::TryParseInt(row.ItemId).value_or(0), row.ItemMinNum, false);
    rewards[i]->CloseChackInPut();
  }
  RefreshView();
}

void DailyDealItem::RefreshView() {
  obj_RedPoint->SetActive(Ads != 0);
  shop::LockLook(btn_Select.Get(), SoldOut());
  obj_Got->SetActive(SoldOut());
  // Comes after obj_Got is set, as it reads that state.
  obj_Ads->SetActive(Ads != 0 && !obj_Got->ActiveSelf());
}

void DailyDealItem::OnClickBtnSelect() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // The button is held since the press, so a branch that sends nothing must call Done to give it
  // back.
  if (SoldOut()) {
    if (lobby) lobby->OpenOtherTip(MultilingualManager::GetValue(kTextSoldOut).value_or(""));
    Done();
    return;
  }
  // A pack with only free takes left has no take of its own here.
  if (Ads == 0) {
    Done();
    return;
  }
  take.Video(kVideoPlacement, [this] {
    const int productId = Template::static_product_data::Tables[OrderId].ProductId;
    take.Send(
        net::http::HttpApi::purchaseDiscountsGiftPackage,
        [productId](engine::Action done) { AccountManager::Instance().DailyDealReward(productId, kPayVideo, done); },
        [this] {
          Ads = 0;
          // InitData rereads the record, so the entry is cleared too; otherwise a rebind would
          // bring the take back.
          if (account::GiftPackage* entry = Entry(Type, Index)) entry->watchAds = 0;
          RefreshView();
          // The view's tab dot follows the first cell's HasFree, so it is redrawn after Ads is
          // cleared.
          LobbyUIController* shown = LobbyUIController::Instance.Get();
          if (shown && shown->DailyDealView) shown->DailyDealView->RefreshView();
          // The cell comes back when the pop-up closes.
          take.Hold();
          // Show drops the callback when it opens nothing, so Done is then called here, or the
          // button would stay held.
          if (!claim_reward::Show(claim_reward::Of(AccountManager::Instance().DailyDealRewardData),
                                  {this, [this] { Done(); }})) {
            Done();
          }
        });
  });
}

}  // namespace game
