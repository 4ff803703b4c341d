#include "lobby/shop_tasks/shop/card_pool_show_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(CardPoolShowPanel);

void CardPoolShowPanel::OnCreate() {
  btn_close->onClick.Add(this, [this] {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
    SetActive(false);
  });
}

void CardPoolShowPanel::OpenPanel() {
  SetActive(true);
  btn_close->SetInteractable(false);
  if (object().ChildCount() < 2) {
    btn_close->SetInteractable(true);
    return;
  }
  LobbyUIController::PopupAni(object().Child(1).transform(),
                              engine::Action(this, [this] { btn_close->SetInteractable(true); }));
}

}  // namespace game
