/*
 * Pops up two buttons: both close the prompt, and agreeing also records that in the device
 * preferences and opens the store page from the server settings.
 */
#include "lobby/shop_tasks/sign_in/game_score_panel.h"

#include <SDL_misc.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "net/http/http_server_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(GameScorePanel);

void GameScorePanel::OnCreate() {
  btn_Yes->onClick.Add(this, &GameScorePanel::Yes);
  btn_No->onClick.Add(this, &GameScorePanel::No);
}

void GameScorePanel::OpenPanel() {
  SetActive(true);
  if (object().ChildCount() > 0) LobbyUIController::PopupAni(object().Child(0).transform());
}

void GameScorePanel::Yes() {
  // The mark uses RookiePanel's key, so both classes have to share that constant. It is set before
  // the browser is asked to open, and so does not depend on the result.
  platform::preferences::SetInt(RookiePanel::kScorePreference, 1);
  SetActive(false);
  SDL_OpenURL(net::http::HttpServerManager::Instance().Settings().storePage.c_str());
}

void GameScorePanel::No() { SetActive(false); }

}  // namespace game
