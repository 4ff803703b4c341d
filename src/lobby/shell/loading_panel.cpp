/*
 * Opening shows the panel and switches the lobby's EventSystem object off, and closing undoes
 * both. The idle signal is bound to the same ClosePanel, so a wait ends alike by signal or by
 * call.
 */
#include "lobby/shell/loading_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/http/http_server_manager.h"

namespace game {

REGISTER_BEHAVIOUR(LoadingPanel);

void LoadingPanel::Listen() {
  // OpenPanel comes through here each time; the flag keeps the handler from being added twice.
  if (listening) return;
  listening = true;
  net::http::HttpServerManager::Instance().Idle.Add(this, [this] { ClosePanel(); });
}

void LoadingPanel::OpenPanel(bool isShowFx) {
  Listen();
  object().SetActive(true);
  if (object().ChildCount() > 0) object().Child(0).SetActive(isShowFx);
  if (LobbyUIController::Instance && LobbyUIController::Instance->EventSystem) {
    LobbyUIController::Instance->EventSystem->SetActive(false);
  }
}

void LoadingPanel::ClosePanel() {
  object().SetActive(false);
  if (LobbyUIController::Instance && LobbyUIController::Instance->EventSystem) {
    LobbyUIController::Instance->EventSystem->SetActive(true);
  }
}

}  // namespace game
