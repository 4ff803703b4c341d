// What the lobby's pop-ups share: a dimmed screen with a card (the object's second child) that pops in, and a close
// button that waits for the entrance to end and closes with the back sound. A pop-up whose content comes later is
// this and its title.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class LobbyPopup : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_Close;
  FIELDS(btn_Close)

  /// Shows the pop-up with its entrance.
  void OpenPanel();
  void ClosePanel();

 protected:
  void OnCreate() override;
  /// Runs after the pop-up is hidden by its close button.
  virtual void Closed() {}
  /// Runs when the entrance has ended and the close button takes presses.
  virtual void Entered() {}
};

}  // namespace game
