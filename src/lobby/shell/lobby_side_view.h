// What the full-screen views opened from the home tab's side buttons share: they take the whole screen (the bars
// are hidden by the button that opens them) and an exit button leads back to the home tab with both bars.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine::ui {
class Button;
}

namespace game {

class LobbySideView : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_Exit;
  FIELDS(btn_Exit)

  /// Back to the home tab, with the tab bar and the top bar shown.
  void Exit();

 protected:
  void OnCreate() override;
  /// Runs when the home tab is back.
  virtual void Left() {}

 private:
  LobbyRequest exitPress;
};

}  // namespace game
