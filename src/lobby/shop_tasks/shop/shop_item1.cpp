/*
 * Runs a daily good's cell from the cached shop record to the claim or purchase. InitData joins
 * the cached entry with its product and reward rows, builds the icon or card and copies the day's
 * counts; RefreshView then derives the look from those counts. A press holds the request during
 * the click animation, then either claims the gem good or ends the hold and opens a purchase
 * panel. After a successful claim the cell's counts and the cached record are lowered together, so
 * a cell filled again from the cache shows the same state.
 */
#include "lobby/shop_tasks/shop/shop_item1.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ShopItem1);

namespace {

using shop::Show;

// The product's `Index`: 1 the gem good, 2 and 3 consumables, 4 to 6 a hero or a piece of gear.
constexpr int kGemIndex = 1;
constexpr int kLastConsumable = 3;
constexpr const char* kBottleDesc = "???????*10";
constexpr int kGemVideo = 2;
/// The language row "Free".
constexpr int kFreeText = 683;

// The index counts from 0, and one past the end gives null: with six goods, 5 is the last that is
// found. The pointer leads into the cached record, so writing through it patches the cache.
account::DailyGoods* CachedGood(int index) {
  account::Store* store = shop::CachedStore();
  if (!store || !store->dailyGoods || index < 0 || index >= static_cast<int>(store->dailyGoods->size())) {
    return nullptr;
  }
  return &(*store->dailyGoods)[static_cast<std::size_t>(index)];
}

}  // namespace

std::string ShopItem1::DiscountText(const std::string& rebate) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(rebate.data(), rebate.data() + rebate.size(), value);
  // The whole text has to be a number: "0.8x" stops before the x and gives an empty text. A rebate
  // of "1" would give "-0%", which is why InitData hides the badge for it.
  if (rebate.empty() || error != std::errc{} || end != rebate.data() + rebate.size()) return "";
  // Seven significant digits at most, as a general number: 0.8 is "-20%", 0.75 "-25%".
  return fmt::format("-{:.7g}%", (1.0 - value) * 100.0);
}

void ShopItem1::OnCreate() {
  request.Bind(button_select, [this] { OnPress(); });
  // RefreshView decides whether the button can be pressed, so an abandoned request has to run it
  // to bring the button back.
  request.onAbandoned = [this] { RefreshView(); };
}

int ShopItem1::ProductId() const {
  const account::DailyGoods* good = CachedGood(OrderId);
  return good ? good->productId : 0;
}

// Gives the key of the product's table row, which the purchase panels take. It is not the cell's
// own OrderId, which is the position in today's list.
int ShopItem1::ProductKey() const {
  const auto* product = shop::Product(ProductId());
  return product ? product->OrderId : 0;
}

void ShopItem1::InitData(int index) {
  OrderId = index;
  // The backpack starts as an empty list, not as an absent one, because the branches below push
  // into it directly.
  reward = account::Reward{.backpack = std::vector<account::Backpack>{}};
  const account::DailyGoods* good = CachedGood(index);
  const auto* product = good ? shop::Product(good->productId) : nullptr;
  const auto* row = product ? shop::FirstReward(product->Reward) : nullptr;
  // Without a product or reward row there is nothing to sell, so the cell hides and its counts and
  // price stay untouched.
  if (!product || !row) {
    object().SetActive(false);
    return;
  }
  if (product->Index == kGemIndex) {
    // A nonzero diamond count is also what IsGemGood tests, so this line puts the cell on the
    // claim path instead of the purchase path.
    reward.diamond = row->ItemMinNum;
  } else if (product->Index <= kLastConsumable) {
    // Bottles and blueprints share the indexes 2 and 3, so the product's description tells them
    // apart. Changing that text in the table would turn bottles into blueprints here.
    const bool bottles = product->ProductDESC == kBottleDesc;
    reward.backpack->push_back({.itemId = row->ItemId,
                                .type = bottles ? account::kBackpackExpBottle : account::kBackpackBlueprint,
                                .amount = row->ItemMinNum});
  } else {
    // An item id that starts with 'C' is a hero; any other id, an empty one included, is treated
    // as gear.
    const bool hero = !row->ItemId.empty() && row->ItemId.front() == 'C';
    reward.backpack->push_back({.itemId = row->ItemId,
                                .type = hero ? account::kBackpackHero : account::kBackpackEquipment,
                                .quality = row->ItemQuality,
                                .lv = 1,
                                .amount = row->ItemMinNum});
  }
  // OpenPurchase later looks for the hero or gear card made here under itemTrans.
  if (itemTrans) shop::ShowRewardItem(reward, *itemTrans);
  limit = good->currencyPay;
  free = good->totallyFree;
  ads = good->watchAds;
  buyType = product->CostId;
  if (text_discount) text_discount->SetText(DiscountText(product->Rebate));
  Show(discountTrans, product->Rebate != "1" && !product->Rebate.empty());
  if (priceIcon) {
    // A product with CostId 0 has no currency, so its sprite is cleared and the icon hidden.
    priceIcon->SetSprite(product->CostId != 0 ? shop::ItemSprite(product->CostId) : "");
    priceIcon->object().SetActive(product->CostId != 0);
  }
  if (text_price) text_price->SetText(std::to_string(product->CostNum));
  RefreshView();
}

// Free claims come before video claims: with free at 1 and ads at 2 the cell shows the free text
// and no video icon, and once free is 0 the video icon takes its place. The price shows only when
// neither is left and the good is not the gem good.
void ShopItem1::RefreshView() {
  const auto* product = shop::Product(ProductId());
  if (!product) return;
  // In the language chosen since the cell was made.
  if (text_name) text_name->SetText(shop::Text(product->ProductName));
  if (text_price) shop::ColourPrice(*text_price, shop::Balance(buyType), product->CostNum);
  Show(redPoint, hasFree());
  Show(freeTrans, hasFree());
  Show(text_free, free != 0);
  Show(image_ads, ads != 0 && free == 0);
  Show(priceTrans, !hasFree() && !IsGemGood());
  if (text_free) text_free->SetText(MultilingualManager::GetValue(kFreeText).value_or(""));
  // The gem good is used up when no free or video claim is left, whatever its limit says; the
  // other goods are used up when their limit reaches 0.
  const bool soldOut = IsGemGood() ? !hasFree() : limit == 0;
  Show(image_mask, soldOut);
  if (button_select) button_select->SetInteractable(!soldOut && !request.Pending());
}

void ShopItem1::OnPress() {
  // Held before the animation starts, so that a second press cannot begin while it plays. The
  // claim paths carry on with the held request; the other paths have to end it themselves.
  request.Hold();
  LobbyUIController::ClickAni(transform(), engine::Action(this, [this] {
                                if (IsGemGood()) {
                                  if (free != 0) {
                                    Claim(1);
                                  } else if (ads != 0) {
                                    // The claim waits in the video's callback, so it is not sent
                                    // at the press itself.
                                    request.Video(kGemVideo, [this] { Claim(2); });
                                  } else {
                                    request.End();
                                  }
                                } else {
                                  // Ended before the panel opens, because the purchase goes on
                                  // there and not through this cell's request.
                                  request.End();
                                  OpenPurchase();
                                }
                                if (ShopView::Instance) ShopView::Instance->DelayRefreshShopItem();
                                RefreshView();
                              }));
}

void ShopItem1::OpenPurchase() {
  // Handed to whichever panel opens, so that the cell can redraw its price colour and its sold-out
  // mask afterwards.
  const engine::Action back(this, [this] { RefreshView(); });
  // A hero or a piece of gear is bought from its detail panel, which shows it as it will be owned; blueprints and
  // bottles from the purchase tip.
  const int kind = reward.backpack && !reward.backpack->empty() ? reward.backpack->front().type : 0;
  if (kind == account::kBackpackHero) {
    auto* card = itemTrans ? itemTrans->GetInChildren<RoleItem>(true) : nullptr;
    // Both the panel and the card are needed, since the panel is opened from the card. If either
    // is absent, the purchase falls through to the tip.
    if (auto* panel = CollectionLinks::Find<RoleInfoPanel>(); panel && card) {
      return panel->OpenPanel(*card, ProductKey(), back);
    }
  } else if (kind == account::kBackpackEquipment) {
    auto* card = itemTrans ? itemTrans->GetInChildren<EquipItem>(true) : nullptr;
    if (auto* panel = CollectionLinks::Find<EquipInfoPanel>(); panel && card) {
      return panel->OpenPanel(*card, ProductKey(), back);
    }
  }
  if (BuyTipPanel* tip = BuyTipPanel::Find()) tip->OpenPanel(BuyTipPanel::kGood, reward, ProductKey(), back);
}

void ShopItem1::Claim(int payType) {
  // Read once and captured by value, so the request keeps the product that was pressed even if the
  // cached list changes before it is sent.
  const int productId = ProductId();
  const std::string pay = payType == 1 ? shop::kPayFree : shop::kPayVideo;
  request.Send(
      net::http::HttpApi::purchaseDailyGoods,
      [productId, pay](engine::Action done) { AccountManager::Instance().BuyRandomItem(productId, pay, done); },
      [this, payType] {
        // Claims happen only for the gem good, which is entry 0, so that entry is patched and not
        // the one at OrderId.
        account::DailyGoods* cached = CachedGood(0);
        if (payType == 1) {
          free = 0;
          if (cached) cached->totallyFree = 0;
        } else {
          // Stops at 0, because hasFree takes any nonzero count, a negative one too, as a claim
          // that is left.
          ads = std::max(0, ads - 1);
          if (cached) cached->watchAds = std::max(0, cached->watchAds - 1);
        }
        // Comes after the counts are lowered, since the tab's dot asks this cell's hasFree.
        if (ShopView::Instance) ShopView::Instance->RefreshBtnRedPoint();
        const auto& answer = AccountManager::Instance().BuyRandomItemData;
        // If the answer names no reward, the pop-up shows what the cell itself offered.
        const account::Reward got = answer && answer->body && answer->body->reward ? *answer->body->reward : reward;
        PlayerData::UseGetGameCoin("gt_get_res", "gem", "20037", "", std::to_string(got.diamond),
                                   std::to_string(PlayerData::Gem));
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (lobby && lobby->RewardOnLobbyPanel) {
          // The request is held again while the reward pop-up is open. On closing, End has to come
          // before RefreshView, which leaves the button off as long as the request is pending.
          request.Hold();
          lobby->RewardOnLobbyPanel->OpenPanel(got, engine::Action(this, [this] {
                                                 request.End();
                                                 RefreshView();
                                               }));
        }
        RefreshView();
      });
}

}  // namespace game
