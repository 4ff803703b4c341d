// The one-time gift pop-up: a few items and a hero that the account earns once and claims here. The home tab shows
// the gift's button, with a red dot while the gift waits, until it has been claimed.
#pragma once

#include <vector>

#include "lobby/shell/lobby_popup.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}

namespace game {

class RoleItem;
class RwardItem;

class FirstPurchasePanel : public LobbyPopup {
 public:
  /// The gift's contents: reward group 511, its first rows items and its third row the hero.
  static constexpr int kGiftGroup = 511;
  /// `User.firstRecharge`.
  static constexpr int kNotEarned = 0, kWaiting = 1, kClaimed = 2;

  std::vector<engine::Ref<RwardItem>> rewardItems;
  engine::Ref<RoleItem> rewardRoleItem;
  engine::Ref<engine::ui::Button> btn_Buy;
  /// The second close button, which closes after the press feedback.
  engine::Ref<engine::ui::Button> btn_close;
  FIELDS_FROM(LobbyPopup, rewardItems, rewardRoleItem, btn_Buy, btn_close)

  void OpenPanel();
  /// Opens the gift the first time ever on this device that a tutorial's end offers it; later offers do nothing.
  static void OpenFirstTime();
  void RefreshView();
  /// The gift's state as the login answer has it now.
  static int GiftState();
  int Status() const { return status; }

 protected:
  void OnCreate() override;
  void Closed() override;

 private:
  void FillGift();
  void OnClickBtnBuy();

  LobbyRequest buyRequest;
  int status = kNotEarned;
};

}  // namespace game
