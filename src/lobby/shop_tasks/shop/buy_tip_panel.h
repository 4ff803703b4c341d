// The lobby's confirmation pop-up for spending coins or gems: a shortage (the amount missing and a way to the coin
// packs), a coin pack bought for gems, a daily good bought for its price, and energy bought for gems or after a
// video within the day's purchases. A shortage found at the buy turns the tip into the shortage tip; nothing is
// sent then. One panel over every lobby view serves every caller; each opening starts afresh.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class BuyTipPanel : public engine::Behaviour {
 public:
  enum TipType : int { kShortage = 1, kCoinPack = 2, kGood = 3, kEnergy = 4 };
  /// The video placement of an energy purchase.
  static constexpr int kEnergyPlacement = 6;
  /// The currency of a shortage.
  enum Currency : int { kCoins = 1, kGems = 2 };

  /// The currency picture of the shortage and coin-pack tips, and the parent of a good's icons.
  engine::Ref<engine::Object> reward, itemTrans;
  engine::Ref<engine::ui::Image> image_itemBG, image_itemIcon, image_icon;
  /// The missing amount; its parent is the shortage line.
  engine::Ref<engine::ui::Text> TipValue, text_name, Value, rewardValue;
  engine::Ref<engine::ui::Button> button_close, button_closeBig, button_buy, button_jump;
  /// The energy tip's part: a purchase for gems and one after a video, each with the purchases left today.
  engine::Ref<engine::Object> energy;
  engine::Ref<engine::ui::Button> btn_Buy, btn_Ads;
  engine::Ref<engine::ui::Text> tex_BuyChance, tex_AdsChance, tex_BuyEnergy, tex_AdsEnergy, tex_BuyPrice;
  std::string Bg_purple = "Kit/CardPurple";
  std::string Bg_green = "Kit/CardGreen";
  FIELDS(reward, itemTrans, image_itemBG, image_itemIcon, image_icon, TipValue, text_name, Value, rewardValue,
         button_close, button_closeBig, button_buy, button_jump, energy, btn_Buy, btn_Ads, tex_BuyChance, tex_AdsChance,
         tex_BuyEnergy, tex_AdsEnergy, tex_BuyPrice, Bg_purple, Bg_green)

  /// The lobby's one tip, shown or not; null outside a lobby.
  static BuyTipPanel* Find();

  /// The shortage tip: `value` of `currencyType` is missing.
  void OpenPanel(int tipType, int currencyType, int value);
  /// A coin pack of `static_gold_purchase` key `orderId`, for gems.
  void OpenPanel(int tipType, int orderId);
  /// A daily good of `static_product_data` key `orderId` that brings `goods`; `action` runs as the tip opens.
  void OpenPanel(int tipType, const account::Reward& goods, int orderId, engine::Action action);
  /// The energy tip, from the cached purchase record: the caller fetches it first.
  void OpenPanel(int tipType);
  /// Fetches the day's energy purchases and opens the energy tip on them; `request` waits for the fetch.
  static void OpenEnergy(LobbyRequest& request);
  void ClosePanel();

  int TipType() const { return tipType; }
  int CurrencyType() const { return currencyType; }
  int BuyEnergyChance() const { return buyEnergyChance; }
  int AdsEnergyChance() const { return adsEnergyChance; }

 protected:
  void OnCreate() override;

 private:
  /// Shows the parts of that tip type and hides the others.
  void Hide(int type);
  void Open(int type);
  void OnBuy();
  void BuyPack();
  void BuyGood();
  /// The tip turns into the shortage tip.
  void Short(int currency, int missing);
  void OnJump();
  void BuyEnergy();
  void EnergyForVideo();
  /// A purchase of `gained` energy is in: the tip hides and the energy flies to the top bar, then `request` ends.
  void EnergyBought(LobbyRequest& request, int gained);
  /// Writes the purchases left in green, or red at none.
  void ShowChances();

  int tipType = kShortage;
  int itemOrderId = 0;
  int currencyType = kGems;
  int buyEnergyChance = 0;
  int adsEnergyChance = 0;
  LobbyRequest buyRequest, energyBuyRequest, energyAdsRequest;
};

}  // namespace game
