// The rating prompt: asks once per device, on the first closing of the novice sign-in, to rate the game on its
// store page.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class GameScorePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_Yes, btn_No;
  FIELDS(btn_Yes, btn_No)

  void OpenPanel();
  /// Opens the store page; the prompt never comes again.
  void Yes();
  void No();

 protected:
  void OnCreate() override;
};

}  // namespace game
