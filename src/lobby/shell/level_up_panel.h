// The pop-up that greets a new account level with the level's reward, whose icons pop in together. The lobby's
// scaled time stands still while it is open; closing it gives the time back and sends the reward's gems and energy
// flying to the top bar.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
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

  /// Gem and energy flights follow the close.
  bool haveGem = false, haveEnergy = false;

 protected:
  void OnCreate() override;

 private:
  engine::Routine PopIn();
};

}  // namespace game
