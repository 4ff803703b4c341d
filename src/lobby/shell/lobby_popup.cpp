/*
 * Takes a pop-up from its opening through the entrance to its closing. OpenPanel disables the
 * close button, and the end of the entrance enables it before Entered runs; ClosePanel hides the
 * object before it calls Closed.
 */
#include "lobby/shell/lobby_popup.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

void LobbyPopup::OnCreate() {
  if (btn_Close) btn_Close->onClick.Add(this, &LobbyPopup::ClosePanel);
}

void LobbyPopup::OpenPanel() {
  // Done on every opening, because the last entrance left the button enabled.
  if (btn_Close) btn_Close->SetInteractable(false);
  SetActive(true);
  if (object().ChildCount() < 2) return;
  LobbyUIController::PopupAni(object().Child(1).transform(), {this, [this] {
                                                                if (btn_Close) btn_Close->SetInteractable(true);
                                                                Entered();
                                                              }});
}

void LobbyPopup::ClosePanel() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
  Closed();
}

}  // namespace game
