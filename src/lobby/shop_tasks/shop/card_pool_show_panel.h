// The pop-up that lists what the hero box can bring: its heroes and the chance of each quality. Its contents are
// laid out in the scene; it only opens and closes.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class CardPoolShowPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_close;
  FIELDS(btn_close)

  /// Shows the pop-up with its entrance; the close button takes presses once the entrance has ended.
  void OpenPanel();

 protected:
  void OnCreate() override;
};

}  // namespace game
