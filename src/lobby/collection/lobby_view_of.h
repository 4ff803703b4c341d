// The collection's views find one another through the lobby's list of full-screen views, which is bound when the
// scene loads, so that a view never shown yet (the museum, filled before anyone opens it) is already there.
#pragma once

#include <cstddef>

#include "engine/scene/object.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/view_type.h"

namespace game {

/// The behaviour of that lobby view; absent outside a lobby or when the view is not built.
template <class View>
View* LobbyViewOf(ViewType type) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  const auto index = static_cast<std::size_t>(type);
  if (!lobby || index >= lobby->views.size() || !lobby->views[index]) return nullptr;
  return lobby->views[index]->Get<View>();
}

/// Switches the lobby to that view; nothing outside a lobby.
inline void OpenLobbyView(ViewType type) {
  if (LobbyUIController* lobby = LobbyUIController::Instance.Get()) lobby->OpenView(type);
}

}  // namespace game
