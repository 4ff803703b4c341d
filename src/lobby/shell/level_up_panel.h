// The pop-up that greets a new account level with the level's reward. The lobby's scaled time stands still while
// it is open; closing it gives the time back and brings the top bar up to date.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class LevelUpPanel : public engine::Behaviour {
 public:
  /// The container of the reward icons, and the body that pops in.
  engine::Ref<engine::Object> trans_reward, trans_BG;
  engine::Ref<engine::ui::Text> tex_Value;
  engine::Ref<engine::ui::Button> btn_Close;
  FIELDS(trans_reward, trans_BG, tex_Value, btn_Close)

  /// Shows the pop-up for the current `PlayerData::PlayerLevel`.
  void OpenPanel(const account::Reward& reward);
  void ClosePanel();

  /// The reward's amounts as icons: item id and amount, in the order shown.
  static std::vector<std::pair<int, int>> RewardIcons(const account::Reward& reward);

 protected:
  void OnCreate() override;
};

}  // namespace game
