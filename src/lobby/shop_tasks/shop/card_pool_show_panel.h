// The pop-up that lists what the hero box can bring: its heroes, laid out in the scene, and the chance of each
// quality, written from the box's reward group each time it opens.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CardPoolShowPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_close;
  engine::Ref<engine::ui::Text> tex_Chances;
  FIELDS(btn_close, tex_Chances)

  /// Each quality of reward group `group` with its share of the group's drop weights, in the player's language:
  /// "Uncommon 57.1%   Rare 42.9%", qualities in rising order.
  static std::string ChancesText(int group);

  /// Shows the pop-up with its entrance; the close button takes presses once the entrance has ended.
  void OpenPanel();

 protected:
  void OnCreate() override;
};

}  // namespace game
