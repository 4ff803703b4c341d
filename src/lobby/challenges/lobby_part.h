// Finding a challenge screen in the lobby. The pop-ups and views stay hidden until they are opened, and a hidden
// object has run no set-up of its own, so they are found through the lobby's tree, which keeps hidden objects too.
#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

/// The behaviour on the lobby's child at that path ("CharAdsFreePanel", "Views/EliteView"), or null outside the
/// lobby.
template <class T>
T* LobbyPart(std::string_view path) {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  engine::Object* part = lobby ? lobby->object().FindChild(path) : nullptr;
  return part ? part->Get<T>() : nullptr;
}

}  // namespace game
