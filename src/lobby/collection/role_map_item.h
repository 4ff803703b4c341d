// One hero of the atlas: its portrait on the background of its tier, a lock while the account has not collected
// it, a red dot while its collection reward waits, and a frame while it is the one shown.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class RoleMapView;

class RoleMapItem : public engine::Behaviour {
 public:
  /// The server's statuses of a hero.
  static constexpr int kNotCollected = 0;
  static constexpr int kRewardWaiting = 1;
  static constexpr int kClaimed = 2;
  static constexpr int kTopTier = 3;

  FIELDS(obj_Lock, btn_Click, img_select, img_S, img_icon, img_redRot, S_sprite, N_sprite)

  /// Fills the entry from that row of `static_character_attribute`.
  void InitData(RoleMapView& view, int orderId);
  /// Shows the selection frame when `show` is true.
  void SetUnSelect(bool show);
  void SetUnLock(int status);
  void SetRedDot(bool dot);
  void OnClickBtnSelect();

  int OrderId = 0;
  int Status = kNotCollected;
  std::string CharId;

 private:
  engine::Ref<engine::Object> obj_Lock;
  engine::Ref<engine::ui::Button> btn_Click;
  engine::Ref<engine::Object> img_select;
  engine::Ref<engine::Object> img_S;
  engine::Ref<engine::ui::Image> img_icon;
  engine::Ref<engine::Object> img_redRot;
  std::string S_sprite;
  std::string N_sprite;
  engine::Ref<RoleMapView> view;
};

}  // namespace game
