// One of today's six daily goods in the shop: the gem good, taken free or after a rewarded video while the day
// allows, and goods bought once a day for coins or gems: blueprints and bottles confirmed in the purchase tip, a hero
// or a piece of gear in its detail panel. Its counts start from the cached shop record and are lowered with it
// after every claim.
#pragma once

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

class ShopItem1 : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> button_select;
  engine::Ref<engine::ui::Text> text_name, text_discount, text_price, text_free;
  engine::Ref<engine::ui::Image> priceIcon, image_mask, image_ads;
  engine::Ref<engine::Object> priceTrans, freeTrans, itemTrans, discountTrans, redPoint;
  FIELDS(button_select, text_name, text_discount, text_price, text_free, priceIcon, image_mask, image_ads, priceTrans,
         freeTrans, itemTrans, discountTrans, redPoint)

  /// The good at `index` (0..5) of today's list; entry 0 is the gem good.
  void InitData(int index);
  void RefreshView();
  /// A free or video claim is left.
  bool hasFree() const { return ads != 0 || free != 0; }
  /// Sold for today: the good was bought elsewhere (its detail panel).
  void RefreshLimit() { limit = 0; }

  /// "-20%" for a rebate of "0.8"; empty when the rebate is no number.
  static std::string DiscountText(const std::string& rebate);

  int OrderId = 0;
  /// What the good brings, for its icon and the pop-up of a gem claim.
  account::Reward reward;
  /// Buys left today for its price, free claims and video claims.
  int limit = 0;
  int free = 0;
  int ads = 0;
  /// The product's `CostId`: 2 gems, 3 coins.
  int buyType = 0;

 protected:
  void OnCreate() override;

 private:
  void OnPress();
  void Claim(int payType);
  /// Opens what confirms a purchase for the price: the detail panel of a hero or a piece of gear, else the tip.
  void OpenPurchase();
  bool IsGemGood() const { return reward.diamond != 0; }
  int ProductId() const;
  int ProductKey() const;

  LobbyRequest request;
};

}  // namespace game
