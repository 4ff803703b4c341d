// The item tooltip: the name and description of one reward item, popped in beside the icon that was tapped and
// closed by the next press anywhere. It names the item in English whatever the language, as the item table's
// names are written for it.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Text;
}

namespace game {

class TipItemFrame : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> text_name;
  engine::Ref<engine::ui::Text> text_des;
  FIELDS(text_name, text_des)

  /// Shows row `itemid` of `static_item_data` at `showPos`, a point of the lobby canvas. Ignored while popping in.
  void OpenFrame(int itemid, engine::Vec2 showPos);
  void CloseFrame();

  /// Set while the frame pops in.
  bool IsLOCK = false;

 protected:
  void Update() override;
};

}  // namespace game
