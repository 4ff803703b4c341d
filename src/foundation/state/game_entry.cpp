/*
 * Replaces the account model and fills it before running the continuation, so `action` can already
 * read it.
 */
#include "foundation/state/game_entry.h"

#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"

namespace game {

void GameEntry::Entry(engine::Action action) {
  GameData::PlayerData = std::make_unique<PlayerData>();
  GameData::PlayerData->InitPlayerData();
  action();
}

}  // namespace game
