// One coin pack of the shop: hours of the patrol's coins at the rate of the chapter reached. The first pack is also
// free, or paid by a rewarded video, while the day allows; every pack is sold for gems through the purchase tip.
// The pop-up shows what the server's answer granted, never before it.
#pragma once

#include <string>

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

class ShopItem3 : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> button_select;
  engine::Ref<engine::ui::Text> text_num, text_tip, text_price;
  engine::Ref<engine::ui::Image> image_icon;
  engine::Ref<engine::Object> gemIcon, adsIcon, tipIcon;
  std::string Icon1 = "Lobby/CoinPack1";
  std::string Icon2 = "Lobby/CoinPack2";
  std::string Icon3 = "Lobby/CoinPack3";
  FIELDS(button_select, text_num, text_tip, text_price, image_icon, gemIcon, adsIcon, tipIcon, Icon1, Icon2, Icon3)

  void InitData(int orderId);
  void RefreshView();
  bool hasFree() const { return Ads != 0 || Free != 0; }

  /// The coins of a pack of `hours` at the patrol rate of chapter `level`.
  static int Amount(int hours, int level);
  /// Sends a coin pack's purchase through `request` and, on the answer only, shows the coins it granted; then
  /// `after`. Shared with the purchase tip.
  static void Buy(LobbyRequest& request, int orderId, const std::string& payType, engine::Action after);

  int orderID = 0;
  /// The chapter reached when the cell was built.
  int Level = 0;
  int Free = 0;
  int Ads = 0;
  account::Reward reward;

 protected:
  void OnCreate() override;

 private:
  void OnPress();
  void Claim(const std::string& payType);

  LobbyRequest request;
};

}  // namespace game
