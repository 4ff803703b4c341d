/*
 * Runs one pop-up in four guises: a currency shortage, a coin pack, a daily good and an energy
 * purchase. The OpenPanel overloads fill the fields of their guise and end in Open, which stores
 * tipType and has Hide switch the parts. The buy button goes through OnBuy, which chooses by
 * tipType and relies on itemOrderId, while the two energy buttons have handlers of their own. A
 * purchase for coins or gems first compares the balance in PlayerData and turns the tip into a
 * shortage if it falls short. Balances change in the request's callbacks, not at the press.
 */
#include "lobby/shop_tasks/shop/buy_tip_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shop_tasks/claim_flight.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "lobby/shop_tasks/shop/shop_item1.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(BuyTipPanel);

namespace {

using shop::Show;

constexpr int kGemItem = 2;
// How far left of the middle the buy button moves when the jump button stands beside it.
constexpr float kButtonShift = 200.f;
/// Where the jump of a shortage scrolls the shop to, 1 its top and 0 its bottom.
constexpr float kJumpForCoins = 0.f;
constexpr float kJumpForGems = 0.8f;

/// Configuration: energy per purchase for gems and per video, and the gem price of a purchase.
constexpr const char* kEnergyPerGemsKey = "12";
constexpr const char* kEnergyPerVideoKey = "13";
constexpr const char* kEnergyPriceKey = "14";
constexpr int kEnergyName = 753;
// The payment kind sent with purchaseEnergy: a watched video or gems.
enum EnergyPay : int { kEnergyPayVideo = 2, kEnergyPayGems = 4 };
constexpr engine::Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

/// The reason of a daily good's item report.
constexpr const char* kItemReason = "40037";

/// What the item report counts as held besides the amount: bottles and blueprints, already taken in.
int HeldAfterPurchase(const std::string& itemId) {
  // Without props, and for an id outside "5" to "10", the held count is 0.
  const PropsData* props = PlayerData::PropsData.get();
  if (!props) return 0;
  const std::pair<const char*, int> held[] = {{"5", props->ExpBottle},      {"6", props->NecklaceDrawings},
                                              {"7", props->GlovesDrawings}, {"8", props->CuirassDrawings},
                                              {"9", props->BeltDrawings},   {"10", props->ShoesDrawings}};
  for (const auto& [id, count] : held) {
    if (itemId == id) return count;
  }
  return 0;
}

void RefreshTop() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// The two close buttons, button_buy and the jump button are expected to be there, while btn_Buy
// and btn_Ads may be absent. Each buying button holds its request as soon as it is pressed, so
// each way out of OnBuy, BuyEnergy and EnergyForVideo has to send the request or end it.
void BuyTipPanel::OnCreate() {
  button_close->onClick.Add(this, [this] {
    LobbyUIController::ClickAni(button_close->transform(), engine::Action(this, [this] { ClosePanel(); }));
  });
  button_closeBig->onClick.Add(this, &BuyTipPanel::ClosePanel);
  buyRequest.Bind(button_buy, [this] {
    buyRequest.Hold();
    LobbyUIController::ClickAni(button_buy->transform(), engine::Action(this, [this] { OnBuy(); }));
  });
  button_jump->onClick.Add(this, &BuyTipPanel::OnJump);
  if (btn_Buy) {
    energyBuyRequest.Bind(btn_Buy, [this] {
      energyBuyRequest.Hold();
      LobbyUIController::ClickAni(btn_Buy->transform(), engine::Action(this, [this] { BuyEnergy(); }));
    });
  }
  if (btn_Ads) {
    energyAdsRequest.Bind(btn_Ads, [this] {
      energyAdsRequest.Hold();
      LobbyUIController::ClickAni(btn_Ads->transform(), engine::Action(this, [this] { EnergyForVideo(); }));
    });
  }
}

// Null without a lobby, or when the lobby holds no tip, so a caller has to test the result.
BuyTipPanel* BuyTipPanel::Find() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  return lobby ? lobby->object().GetInChildren<BuyTipPanel>(true) : nullptr;
}

// Sets each part both ways, on or off, instead of just showing what the new kind needs: the same
// object serves one tip after another and would keep parts of the last.
void BuyTipPanel::Hide(int type) {
  const bool shortage = type == kShortage;
  const bool priced = type == kCoinPack || type == kGood;
  Show(text_name, !shortage);
  // The shortage sells nothing to name: its own title stands in the ribbon instead.
  if (text_name && text_name->object().Parent()) {
    if (engine::Object* title = text_name->object().Parent()->FindChild("ShortageTitle")) title->SetActive(shortage);
  }
  Show(Value, priced);
  Show(image_icon, priced);
  Show(reward, shortage || type == kCoinPack);
  Show(button_buy, type != kEnergy);
  if (button_buy) {
    // Alone in the middle, or beside the way to the coin packs; its mark stands in for a price.
    const engine::Vec3 at = button_buy->transform().LocalPosition();
    // Set to a fixed place, -200 or 0, and not moved from the present one, so reopening the tip
    // doesn't push the button further along.
    button_buy->transform().SetLocalPosition(engine::Vec3(shortage ? -kButtonShift : 0.f, at.y, at.z));
    if (engine::Object* ok = button_buy->object().FindChild("Ok")) ok->SetActive(shortage);
  }
  Show(button_jump, shortage);
  if (TipValue && TipValue->object().Parent()) TipValue->object().Parent()->SetActive(shortage);
  Show(itemTrans, type == kGood);
  Show(rewardValue, priced);
  Show(energy, type == kEnergy);
}

// Stores the kind that OnBuy later chooses by. The pop-up animation takes the second child, so a
// tip with fewer than two children opens without it.
void BuyTipPanel::Open(int type) {
  tipType = type;
  Hide(type);
  SetActive(true);
  if (object().ChildCount() > 1) LobbyUIController::PopupAni(object().Child(1).transform());
}

// The shortage: value is the amount missing, not the price. The currency is kept for OnJump, which
// picks the scroll position by it.
void BuyTipPanel::OpenPanel(int type, int currency, int value) {
  currencyType = currency;
  const bool gems = currency == kGems;
  if (image_itemBG) image_itemBG->SetSprite(gems ? Bg_purple : Bg_green);
  if (image_itemIcon) image_itemIcon->SetSprite(gems ? "Sprite/gem" : "Sprite/coin");
  if (TipValue) TipValue->SetText(std::to_string(value));
  Open(type);
}

// The coin pack: orderId is kept because BuyPack looks the cost up by it. The coins on show are
// worked out from the pack's hours and the player's level, not read as a fixed sum.
void BuyTipPanel::OpenPanel(int type, int orderId) {
  itemOrderId = orderId;
  const auto& pack = Template::static_gold_purchase::Tables[orderId];
  // Always the English text of the pack's name.
  const int key = TabGet::Get_static_language_list_ORDERID(pack.GoldDesc);
  // Key 0 means that the name has no language row; the text is then cleared, so the name of an
  // earlier tip doesn't remain.
  const auto* language = key != 0 ? Template::static_language_list::Tables.Find(key) : nullptr;
  if (text_name) text_name->SetText(language ? language->En : "");
  if (rewardValue) {
    rewardValue->SetText(PlayerData::GetValueShowText(ShopItem3::Amount(pack.RewardHours, PlayerData::LockLevelCount)));
  }
  if (Value) {
    Value->SetText(std::to_string(pack.Cost));
    shop::ColourPrice(*Value, PlayerData::Gem, pack.Cost);
  }
  if (image_itemBG) image_itemBG->SetSprite(Bg_green);
  // Orders above 3 share the third picture: order 5 gives Lobby/CoinPack3.
  if (image_itemIcon) image_itemIcon->SetSprite(fmt::format("Lobby/CoinPack{}", std::min(orderId, 3)));
  if (image_icon) image_icon->SetSprite(shop::ItemSprite(kGemItem));
  Open(type);
}

// The daily good: goods supplies the item shown, while name, price and amount come from the
// product row. The action runs as soon as the tip is open, not when the purchase is done.
void BuyTipPanel::OpenPanel(int type, const account::Reward& goods, int orderId, engine::Action action) {
  itemOrderId = orderId;
  const auto& product = Template::static_product_data::Tables[orderId];
  if (itemTrans) shop::ShowRewardItem(goods, *itemTrans);
  const int key = TabGet::Get_static_language_list_ORDERID(product.ProductName);
  const auto* language = key != 0 ? Template::static_language_list::Tables.Find(key) : nullptr;
  if (text_name) text_name->SetText(language ? language->En : "");
  if (image_icon) image_icon->SetSprite(shop::ItemSprite(product.CostId));
  const auto* row = shop::FirstReward(product.Reward);
  if (rewardValue) rewardValue->SetText("x" + PlayerData::GetValueShowText(row ? row->ItemMinNum : 0));
  if (Value) {
    Value->SetText(std::to_string(product.CostNum));
    shop::ColourPrice(*Value, shop::Balance(product.CostId), product.CostNum);
  }
  Open(type);
  if (action) action();
}

// The energy tip: the counts come from the record that OpenEnergy fetches first. Without that
// record both are 0, which shows them in red and lets neither button buy.
void BuyTipPanel::OpenPanel(int type) {
  const auto& data = AccountManager::Instance().PurchaseEnergyData;
  const bool known = data && data->body && data->body->purchaseEnergy;
  buyEnergyChance = known ? data->body->purchaseEnergy->currencyPay : 0;
  adsEnergyChance = known ? data->body->purchaseEnergy->watchAds : 0;
  SetText(text_name, MultilingualManager::GetValue(kEnergyName).value_or(""));
  SetText(tex_BuyEnergy, "+" + std::to_string(shop::Config(kEnergyPerGemsKey)));
  SetText(tex_AdsEnergy, "+" + std::to_string(shop::Config(kEnergyPerVideoKey)));
  const int price = shop::Config(kEnergyPriceKey);
  SetText(tex_BuyPrice, std::to_string(price));
  if (tex_BuyPrice) shop::ColourPrice(*tex_BuyPrice, PlayerData::Gem, price);
  ShowChances();
  Open(type);
}

// The tip is looked up when the answer arrives, not before the request, so no pointer to it is
// kept while waiting.
void BuyTipPanel::OpenEnergy(LobbyRequest& request) {
  request.Send(
      net::http::HttpApi::getPurchaseEnergyData,
      [](engine::Action done) { AccountManager::Instance().GetPurchaseEnergyData(std::move(done)); },
      [] {
        if (BuyTipPanel* tip = Find()) tip->OpenPanel(kEnergy);
      });
}

void BuyTipPanel::ShowChances() {
  const auto write = [](const engine::Ref<engine::ui::Text>& text, int left) {
    if (!text) return;
    text->SetText(std::to_string(left));
    text->color = left != 0 ? kGreen : kRed;
  };
  write(tex_BuyChance, buyEnergyChance);
  write(tex_AdsChance, adsEnergyChance);
}

// The price is tested before the count, so a player short of gems sees the shortage even with no
// purchases left. At a price of 50 and with 35 gems, the tip reopens as a shortage of 15.
void BuyTipPanel::BuyEnergy() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  const int price = shop::Config(kEnergyPriceKey);
  if (PlayerData::Gem < price) {
    energyBuyRequest.End();
    SetActive(false);
    OpenPanel(kShortage, kGems, price - PlayerData::Gem);
    return;
  }
  if (buyEnergyChance == 0) return energyBuyRequest.End();
  energyBuyRequest.Send(
      net::http::HttpApi::purchaseEnergy,
      [](engine::Action done) { AccountManager::Instance().purchaseEnergy(kEnergyPayGems, std::move(done)); },
      [this, price] {
        // The balances and the count change before EnergyBought, which copies the count into the
        // record and reports the new energy total. The price taken is the one compared at the
        // press.
        const int gained = shop::Config(kEnergyPerGemsKey);
        PlayerData::Energy += gained;
        PlayerData::Gem -= price;
        --buyEnergyChance;
        EnergyBought(energyBuyRequest, gained);
      });
}

void BuyTipPanel::EnergyForVideo() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  if (adsEnergyChance == 0) return energyAdsRequest.End();
  // The purchase is sent from the video's callback, so neither the energy nor the count moves
  // until the server has answered after the video.
  energyAdsRequest.Video(kEnergyPlacement, [this] {
    energyAdsRequest.Send(
        net::http::HttpApi::purchaseEnergy,
        [](engine::Action done) { AccountManager::Instance().purchaseEnergy(kEnergyPayVideo, std::move(done)); },
        [this] {
          const int gained = shop::Config(kEnergyPerVideoKey);
          PlayerData::Energy += gained;
          --adsEnergyChance;
          EnergyBought(energyAdsRequest, gained);
        });
  });
}

// The shared end of both energy purchases. The flight's callback captures request by reference, so
// it has to outlive the flight: both callers pass a member of the panel, and a local would not do.
void BuyTipPanel::EnergyBought(LobbyRequest& request, int gained) {
  // The cached record follows, so that a tip opened before the next fetch counts what is left.
  if (auto& data = AccountManager::Instance().PurchaseEnergyData; data && data->body && data->body->purchaseEnergy) {
    data->body->purchaseEnergy->currencyPay = buyEnergyChance;
    data->body->purchaseEnergy->watchAds = adsEnergyChance;
  }
  ShowChances();
  SetActive(false);
  // Held again for the flight; its callback refreshes the top bar and releases the button.
  request.Hold();
  claim_flight::ToTopBar(UIFX_ItemFlock::kEnergy, engine::Action(this, [this, &request] {
                           RefreshTop();
                           request.End();
                         }));
  // Reported without waiting for the flight; the last value is the total with the gain already in
  // it.
  PlayerData::UseGetGameCoin("gt_get_res", "energy", "30041", "15", std::to_string(gained),
                             std::to_string(PlayerData::Energy));
}

void BuyTipPanel::ClosePanel() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
}

void BuyTipPanel::OnBuy() {
  if (tipType == kCoinPack) return BuyPack();
  if (tipType == kGood) return BuyGood();
  // The shortage tip leads on only by its jump button.
  buyRequest.End();
}

// Releases the button, then reopens the same object as a shortage. That overwrites tipType, so a
// further press on the buy button buys nothing.
void BuyTipPanel::Short(int currency, int missing) {
  buyRequest.End();
  SetActive(false);
  OpenPanel(kShortage, currency, missing);
}

void BuyTipPanel::BuyPack() {
  const int cost = Template::static_gold_purchase::Tables[itemOrderId].Cost;
  if (PlayerData::Gem < cost) return Short(kGems, cost - PlayerData::Gem);
  // The cost goes into the callback by value: the tip closes at once and may be showing another
  // pack, with another itemOrderId, by the time the callback runs.
  ShopItem3::Buy(buyRequest, itemOrderId, shop::kPayCurrency, engine::Action(this, [cost] {
                   // The answer's reward holds the coins; the gems are taken here.
                   PlayerData::Gem -= cost;
                   PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20040", "", std::to_string(cost),
                                              std::to_string(PlayerData::Gem));
                   RefreshTop();
                   if (ShopView::Instance) ShopView::Instance->RefreshShopItem();
                 }));
  SetActive(false);
}

// Unlike with a coin pack, the tip stays open until the server has answered. The balance compared
// is that of the good's own currency, so 500 coins against a price of 800 lead to a shortage of
// 300 coins.
void BuyTipPanel::BuyGood() {
  const auto& product = Template::static_product_data::Tables[itemOrderId];
  const int balance = shop::Balance(product.CostId);
  if (balance < product.CostNum) {
    return Short(product.CostId == shop::kCostCoins ? kCoins : kGems, product.CostNum - balance);
  }
  const int productId = product.ProductId;
  buyRequest.Send(
      net::http::HttpApi::purchaseDailyGoods,
      [productId](engine::Action done) {
        AccountManager::Instance().BuyRandomItem(productId, shop::kPayCurrency, done);
      },
      [this, productId] {
        const auto& row = Template::static_product_data::Tables[itemOrderId];
        SetActive(false);
        // Taken before the report below, which sends the balance that is left.
        shop::Spend(row.CostId, row.CostNum);
        const bool coins = row.CostId == shop::kCostCoins;
        // The item report names the first row of the reward group numbered as the price's currency.
        const Template::static_reward_data* named = shop::FirstReward(row.CostId);
        const std::string itemId = named ? named->ItemId : "";
        PlayerData::UseGetGameCoin("gt_cost_res", coins ? "coin" : "gem", coins ? "10038" : "20038", itemId,
                                   std::to_string(row.CostNum), std::to_string(shop::Balance(row.CostId)));
        RefreshTop();
        // Sold for today, in the cached record and in the shelf's cell of the same good.
        if (account::Store* store = shop::CachedStore(); store && store->dailyGoods) {
          // The entry is found by productId, but its shelf cell by position, so the shelf has to
          // keep the order of dailyGoods. An entry beyond the shelf's end is marked as sold with
          // no cell to redraw.
          for (std::size_t index = 0; index < store->dailyGoods->size(); ++index) {
            if ((*store->dailyGoods)[index].productId != productId) continue;
            (*store->dailyGoods)[index].currencyPay = 0;
            ShopView* shopView = ShopView::Instance.Get();
            if (shopView && index < shopView->AllRandomItem().size() && shopView->AllRandomItem()[index]) {
              shopView->AllRandomItem()[index]->RefreshLimit();
              shopView->AllRandomItem()[index]->RefreshView();
            }
          }
        }
        const auto& answer = AccountManager::Instance().BuyRandomItemData;
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        // Without a reward in the answer, the spending and the sold mark above stand; the stocks,
        // the item report and the pop-up are left out.
        if (!answer || !answer->body || !answer->body->reward) return;
        shop::TakeStocks(*answer->body->reward);
        if (named) {
          PlayerData::UseGetProps("item_get", "1", itemId, "", std::to_string(named->ItemMinNum),
                                  std::to_string(named->ItemMinNum + HeldAfterPurchase(itemId)), kItemReason);
        }
        // Tested before the Hold, because the closing pop-up is what ends it.
        if (!lobby || !lobby->RewardOnLobbyPanel) return;
        buyRequest.Hold();
        lobby->RewardOnLobbyPanel->OpenPanel(*answer->body->reward, engine::Action(this, [this] { buyRequest.End(); }));
      });
}

void BuyTipPanel::OnJump() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  SetActive(false);
  // For a currency other than coins or gems the jump just closes the tip.
  if (currencyType != kCoins && currencyType != kGems) return;
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // The shop is brought up before the scroll below, which acts on its view. When it is already the
  // shown view, its tab isn't pressed again.
  if (lobby && lobby->DownBtns && lobby->ShownView() != ViewType::Shop) lobby->DownBtns->Press(ClickBtnType::Shop);
  // Coins short: the coin tab at its bottom; gems short: near its top.
  const float position = currencyType == kCoins ? kJumpForCoins : kJumpForGems;
  if (ShopView::Instance) ShopView::Instance->OpenShopToSpecificPos(ShopView::kPrimary, position, true);
}

}  // namespace game
