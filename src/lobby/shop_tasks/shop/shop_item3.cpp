/*
 * Runs a coin pack's cell and the purchase request that the purchase tip shares with it. InitData
 * copies the free and video counts from the cached record and fixes the chapter level, from which
 * RefreshView computes the coins on offer. A press on the first pack uses up a free claim, then a
 * video claim; otherwise it opens the purchase tip. Buy sends the request, lets the caller update
 * its state, and then shows the granted coins while the request is held.
 */
#include "lobby/shop_tasks/shop/shop_item3.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ShopItem3);

namespace {

using shop::Show;

constexpr int kFreeText = 683, kWatchText = 817;
constexpr int kPackVideo = 5;
constexpr int kMinutesPerHour = 60;
constexpr engine::Vec2 kPriceBesideIcon{33.f, -136.6f};

// Pack ids count from 1, so pack 1 is entry 0. An id of 0 is refused, as it would point before the
// start of the list.
account::GoldPurchase* CachedPack(int orderId) {
  account::Store* store = shop::CachedStore();
  if (!store || !store->goldPurchase || orderId < 1 || orderId > static_cast<int>(store->goldPurchase->size())) {
    return nullptr;
  }
  return &(*store->goldPurchase)[static_cast<std::size_t>(orderId - 1)];
}

}  // namespace

int ShopItem3::Amount(int hours, int level) {
  const int key = TabGet::Get_static_award_level_ORDERID(level);
  const auto* rate = key != 0 ? Template::static_award_level::Tables.Find(key) : nullptr;
  // The rate is per minute: 2 hours at 50 coins a minute give 2 * 50 * 60 = 6000. A level without
  // a row gives 0 coins.
  return rate ? hours * rate->GoldPerMin * kMinutesPerHour : 0;
}

// The request is captured by reference in the answer's callbacks, so its owner has to outlive the
// purchase. Cells pass their own member.
void ShopItem3::Buy(LobbyRequest& request, int orderId, const std::string& payType, engine::Action after) {
  request.Send(
      net::http::HttpApi::purchaseGold,
      [orderId, payType](engine::Action done) { AccountManager::Instance().BuyGold(orderId, payType, done); },
      [&request, after = std::move(after)] {
        const auto& answer = AccountManager::Instance().BuyGoldData;
        // An answer without a reward becomes an empty one, so the pop-up then grants nothing
        // instead of showing the coins the cell had estimated.
        const account::Reward got =
            answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
        PlayerData::UseGetGameCoin("gt_get_res", "coin", "10039", "", std::to_string(got.gold),
                                   std::to_string(PlayerData::Coin));
        // Runs before the pop-up opens, so the caller's counts and dots are already up to date
        // behind it, and it runs even when there is no lobby to show the pop-up.
        if (after) after();
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (!lobby || !lobby->RewardOnLobbyPanel) return;
        request.Hold();
        // The refresh of the shop's cells is delayed from the moment the pop-up closes, not from
        // the answer.
        lobby->RewardOnLobbyPanel->OpenPanel(got, engine::Action(&request, [&request] {
                                               request.End();
                                               if (ShopView::Instance) ShopView::Instance->DelayRefreshShopItem();
                                             }));
      });
}

void ShopItem3::OnCreate() {
  request.Bind(button_select, [this] { OnPress(); });
  request.onAbandoned = [this] { RefreshView(); };
}

void ShopItem3::InitData(int orderId) {
  orderID = orderId;
  // If the pack is not in the cache, the counts keep the values they had.
  if (const account::GoldPurchase* pack = CachedPack(orderId)) {
    Free = pack->totallyFree;
    Ads = pack->watchAds;
  }
  // Stored once, so a later RefreshView computes with the same chapter until InitData runs again.
  Level = PlayerData::LockLevelCount;
  reward = account::Reward{};
  // Packs 1 and 2 have icons of their own; every other id takes the third.
  if (image_icon) image_icon->SetSprite(orderId == 1 ? Icon1 : orderId == 2 ? Icon2 : Icon3);
  RefreshView();
}

// Picks one of three looks, free, video or gem price, and each branch sets the text, its place and
// all three icons, so that nothing is left over from the look before. Only pack 1 can take the
// first two.
void ShopItem3::RefreshView() {
  const auto& row = Template::static_gold_purchase::Tables[orderID];
  // In the language chosen since the cell was made.
  if (text_tip) text_tip->SetText(shop::Text(row.GoldDesc));
  const bool first = orderID == 1;
  if (first && Free != 0) {
    text_price->SetText(MultilingualManager::GetValue(kFreeText).value_or(""));
    // Without an icon beside it the text moves to x 0 and keeps its height; the other two looks
    // set both coordinates.
    text_price->transform().SetLocalPosition(engine::Vec3(0.f, text_price->transform().LocalPosition().y, 0.f));
    text_price->color = {};
    Show(gemIcon, false);
    Show(adsIcon, false);
    Show(tipIcon, true);
  } else if (first && Ads != 0) {
    text_price->SetText(MultilingualManager::GetValue(kWatchText).value_or(""));
    text_price->transform().SetLocalPosition(engine::Vec3(kPriceBesideIcon.x, kPriceBesideIcon.y, 0.f));
    text_price->color = {};
    Show(gemIcon, false);
    Show(tipIcon, true);
    Show(adsIcon, true);
  } else {
    text_price->SetText(std::to_string(row.Cost));
    text_price->transform().SetLocalPosition(engine::Vec3(kPriceBesideIcon.x, kPriceBesideIcon.y, 0.f));
    shop::ColourPrice(*text_price, PlayerData::Gem, row.Cost);
    Show(adsIcon, false);
    Show(tipIcon, false);
    Show(gemIcon, true);
  }
  // Worked out again from the row and the stored Level; this is the offer shown on the cell, while
  // the pop-up takes its amount from the answer.
  reward.gold = Amount(row.RewardHours, Level);
  if (text_num) text_num->SetText(PlayerData::GetValueShowText(reward.gold));
  // Only turns the button on, and not during a pending request, so a refresh in the middle of a
  // claim cannot allow a second one.
  if (button_select && !request.Pending()) button_select->SetInteractable(true);
}

void ShopItem3::OnPress() {
  request.Hold();
  const bool first = orderID == 1;
  if (first && Free == 0 && Ads != 0) {
    // The video is asked for first and the click animation plays after it. The callback holds the
    // request again to cover that animation, and the claim is sent when it ends.
    request.Video(kPackVideo, [this] {
      request.Hold();
      LobbyUIController::ClickAni(transform(), engine::Action(this, [this] { Claim(shop::kPayVideo); }));
    });
  } else {
    LobbyUIController::ClickAni(transform(), engine::Action(this, [this, first] {
                                  // Free is read again when the animation ends, so the choice
                                  // between claim and tip follows the count at that moment.
                                  if (first && Free != 0) {
                                    Claim(shop::kPayFree);
                                    return;
                                  }
                                  // The tip takes over the purchase, so this cell gives up its
                                  // hold before opening it.
                                  request.End();
                                  if (BuyTipPanel* tip = BuyTipPanel::Find()) {
                                    tip->OpenPanel(BuyTipPanel::kCoinPack, orderID);
                                  }
                                }));
  }
  RefreshView();
}

void ShopItem3::Claim(const std::string& payType) {
  Buy(request, orderID, payType, engine::Action(this, [this, payType] {
        // Claims come only from the first pack, so entry 1 is patched whatever orderID holds.
        account::GoldPurchase* cached = CachedPack(1);
        // `payType` is a std::string, so this compares the text and not the address of the
        // constant.
        if (payType == shop::kPayFree) {
          Free = 0;
          if (cached) cached->totallyFree = 0;
        } else {
          Ads = 0;
          if (cached) cached->watchAds = 0;
        }
        RefreshView();
        // Follows the change of the counts, because the tab's dot is computed from this cell's
        // hasFree.
        if (ShopView::Instance) ShopView::Instance->RefreshBtnRedPoint();
      }));
}

}  // namespace game
