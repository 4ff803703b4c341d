/*
 * Asks the server to start the battle and, once it answers, fills the globals for the next scene
 * and closes the iris, whose end loads that scene.
 */
#include "lobby/challenges/challenge_battle.h"

#include <utility>

#include "engine/scene/scene.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/loading_interlude_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_request.h"
#include "net/account/account_manager.h"
#include "net/http/loading_level_map.h"

namespace game {

void StartChallengeBattle(LobbyRequest& request, int kind, int levelId, int mapId, std::function<void()> closed) {
  LoadingPanel::Open(true);
  request.Send(
      net::http::HttpApi::startGame,
      [kind, levelId](engine::Action done) { AccountManager::Instance().StartGame(kind, levelId, std::move(done)); },
      [&request, kind, levelId, mapId, closed = std::move(closed)] {
        // Held before the iris starts, so that the button cannot be pressed while it closes.
        request.Hold();
        LoadingPanel::Close();
        // These are set before the scene change begins. `mapId` goes only here, while `levelId` is
        // also what the server was sent.
        GlabolData::CurMapKind = kind;
        GlabolData::CurMapID = mapId;
        PlayerData::NowSelectLevel = levelId;
        // The answer runs also when the lobby has gone; the iris then belongs to nothing and the scene is leaving.
        LoadingInterludePanel::ScaleDown(engine::Action::Unowned([closed] {
          LoadingLevelMap::LoadSceneId = LoadingLevelMap::kGameScene;
          // Calling an empty `std::function` throws, and the argument is empty by default.
          if (closed) closed();
          engine::scenes::Load("Loading");
        }));
      });
}

}  // namespace game
