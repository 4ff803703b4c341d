#include "lobby/shell/lobby_ui_controller.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "lobby/collection/equip_view.h"

namespace game {

REGISTER_BEHAVIOUR(LobbyUIController);

void LobbyUIController::OnCreate() { Instance = this; }

}  // namespace game
