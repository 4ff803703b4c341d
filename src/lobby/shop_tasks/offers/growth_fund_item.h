// One entry of a growth-fund track: the reward of one fund level, claimable once the account reaches the level,
// locked on a track that is not open.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/quality_type.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class GrowthFundItem : public engine::Behaviour {
 public:
  /// An entry's `status`.
  static constexpr int kNotAttained = 0, kClaimable = 1, kClaimed = 2;

  engine::Ref<engine::ui::Image> img_bg, img_icon;
  engine::Ref<engine::Object> img_lock, img_tipGet, img_Get;
  engine::Ref<engine::ui::Text> text_value;
  engine::Ref<engine::ui::Button> btn_click;
  /// The entry's `static_fund_level` key and its track (1..3), set in the scene.
  int orderId = 1;
  int payType = 1;
  FIELDS(img_bg, img_icon, img_lock, img_tipGet, img_Get, text_value, btn_click, orderId, payType)

  /// With `isUpLevel` an entry not yet claimed takes its state from the account level, and the cached record with it.
  void RefreshView(int status, bool isUpLevel);
  void initData(int itemId, int number, int quality);
  /// The track is open to the account: the first always, the others while the record lists them.
  bool TrackOpen() const;

  int ItemId = 0;
  int Number = 0;
  game::QualityType QualityType = game::QualityType::Common;
  int status = kNotAttained;

 protected:
  void OnStart() override;

 private:
  void Claim();

  LobbyRequest claim;
};

}  // namespace game
