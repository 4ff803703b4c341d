// One pack of the daily deals: its reward icons and its counters from the cached record. A pack is taken for a
// rewarded video while the server allows one; a sold-out pack says so.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class RwardItem;

namespace account {
struct GiftPackage;
}

class DailyDealItem : public engine::Behaviour {
 public:
  /// A pack's tab, by `ProductSubtype`.
  static constexpr int kDaily = 1, kWeekly = 2, kMonthly = 3;
  /// Rewarded-video placement of a pack.
  static constexpr int kVideoPlacement = 11;
  /// `payType` of a take after a video.
  static constexpr int kPayVideo = 2;

  engine::Ref<engine::ui::Button> btn_Select;
  engine::Ref<engine::Object> obj_RedPoint, obj_Got, obj_Ads;
  std::vector<engine::Ref<RwardItem>> rewards;
  FIELDS(btn_Select, obj_RedPoint, obj_Got, obj_Ads, rewards)

  /// Binds the cell to the product row `orderId`, the `index`-th pack of tab `type`.
  void InitData(int orderId, int type, int index);
  void RefreshView();
  /// A video take is left.
  bool HasFree() const { return Ads != 0; }
  bool SoldOut() const { return Free == 0 && Ads == 0 && currencyPay == 0; }

  int OrderId = 0;
  int Index = 0;
  int Type = kDaily;
  int Free = 0;
  int Ads = 0;
  int currencyPay = 0;

  /// The record's entry of a pack, or null.
  static account::GiftPackage* Entry(int type, int index);

 protected:
  void OnCreate() override;
  /// The button, given back on creation, takes the sold-out look only afterwards.
  void OnStart() override;

 private:
  void OnClickBtnSelect();
  /// Ends the take and draws the cell again.
  void Done();

  LobbyRequest take;
};

}  // namespace game
