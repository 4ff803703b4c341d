// The one small icon with which the game shows an amount of something: the item's picture on the card of its
// quality and "x" with the amount. Copies of one template sit in every reward list, in the login's update notice
// among them.
#pragma once

#include <functional>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/quality_type.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class RwardItem : public engine::Behaviour {
 public:
  /// Reward item ids: rows of `static_item_data`.
  static constexpr int kGems = 2;
  static constexpr int kGenes = 4;

  FIELDS(img_bg, img_icon, text_value, btn_click, img_equipTypeIcon, img_equipTypeBg, trans_quaImg, text_quaUp, img_S)

  /// Shows `number` of the item `itemId`. With `isClickBtn` a tap opens the item's tooltip.
  void initData(int itemId, int number, bool isClickBtn);
  /// The icon no longer takes touches, for icons that sit on other buttons.
  void CloseChackInPut();

  /// 0 for equipment and heroes.
  int ItemId = 0;
  int Number = 0;
  game::QualityType QualityType = game::QualityType::Common;

  /// Opens the item tooltip for an item at a point of the lobby canvas; set by the lobby while it has one.
  static inline std::function<void(int itemId, engine::Vec2 at)> OpenItemTip;

 private:
  engine::Ref<engine::ui::Image> img_bg;
  engine::Ref<engine::ui::Image> img_icon;
  engine::Ref<engine::ui::Text> text_value;
  engine::Ref<engine::ui::Button> btn_click;
  engine::Ref<engine::ui::Image> img_equipTypeIcon;
  engine::Ref<engine::ui::Image> img_equipTypeBg;
  engine::Ref<engine::ui::Image> trans_quaImg;
  engine::Ref<engine::ui::Text> text_quaUp;
  engine::Ref<engine::ui::Image> img_S;
};

}  // namespace game
