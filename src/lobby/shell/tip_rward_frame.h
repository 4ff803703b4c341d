// The chest preview tooltip: a row of the reward icons a chest or a calendar box can give, on a background fitted
// to the row. Near the screen's side it opens its row towards the middle. Any touch closes it, and so does every
// switch of lobby view.
#pragma once

#include <array>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game {

class TipRwardFrame : public engine::Behaviour {
 public:
  /// One layout of the row: its root, the icons' container and the background fitted to them.
  engine::Ref<engine::Object> trans_Root, trans_Rewards;
  engine::Ref<engine::ui::Image> img_FitImg;
  engine::Ref<engine::Object> trans_RootLeft, trans_RewardsLeft;
  engine::Ref<engine::ui::Image> img_FitLeftImg;
  engine::Ref<engine::Object> trans_RootRight, trans_RewardsRight;
  engine::Ref<engine::ui::Image> img_FitRightImg;
  FIELDS(trans_Root, trans_Rewards, img_FitImg, trans_RootLeft, trans_RewardsLeft, img_FitLeftImg, trans_RootRight,
         trans_RewardsRight, img_FitRightImg)

  /// Shows the rows `_dataOrderIds` of `static_reward_data` at `showPos`, a point of the lobby canvas. Ignored while
  /// popping in; a preview already shown gives way to this one.
  void OpenFrame(engine::Vec2 showPos, const std::vector<int>& _dataOrderIds);
  void CloseFrame();

  /// Set while the frame pops in.
  bool IsLOCK = false;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  enum Layout { kCentre, kLeft, kRight };
  static Layout Choose(engine::Vec2 showPos, int rows);
  void Fill(Layout layout, const std::vector<int>& orderIds);

  /// The backgrounds' widths as the scene sets them, for one icon.
  std::array<float, 3> oneIconWidth{};
};

}  // namespace game
