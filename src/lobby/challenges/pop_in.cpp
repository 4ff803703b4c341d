/*
 * Shows a pop-up with its opening animation. The close buttons are switched off before it appears
 * and come back in the animation's callback, just before `then` runs.
 */
#include "lobby/challenges/pop_in.h"

#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

void PopIn(engine::Behaviour& popup, std::vector<engine::Ref<engine::ui::Button>> closes, std::function<void()> then) {
  for (const auto& close : closes) {
    if (close) close->SetInteractable(false);
  }
  popup.SetActive(true);
  if (popup.object().ChildCount() < 2) return;
  // The second child is the part that moves, so a pop-up needs at least two. The buttons and
  // `then` are moved into the callback, which runs after this call has returned.
  LobbyUIController::PopupAni(popup.object().Child(1).transform(),
                              {&popup, [closes = std::move(closes), then = std::move(then)] {
                                 for (const auto& close : closes) {
                                   if (close) close->SetInteractable(true);
                                 }
                                 if (then) then();
                               }});
}

}  // namespace game
