/*
 * Binds the exit button so that its press feedback plays out before the view is left. Exit then
 * switches the lobby to the battle view, shows both bars and calls Left last.
 */
#include "lobby/shell/lobby_side_view.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"

namespace game {

void LobbySideView::OnCreate() {
  exitPress.Bind(btn_Exit, [this] {
    // The button stays off through the press feedback.
    exitPress.Hold();
    LobbyUIController::ClickAni(btn_Exit->transform(), {this, [this] {
                                                          // The press started no step whose answer could end
                                                          // the wait, so without this call the button would
                                                          // stay off.
                                                          exitPress.End();
                                                          Exit();
                                                        }});
  });
}

void LobbySideView::Exit() {
  if (LobbyUIController* lobby = LobbyUIController::Instance.Get()) {
    lobby->OpenView(ViewType::Battle);
    if (lobby->DownBtns) lobby->DownBtns->SetActive(true);
    if (lobby->TopInfos) lobby->TopInfos->SetActive(true);
  }
  Left();
}

}  // namespace game
