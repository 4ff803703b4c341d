/*
 * Defined where PlayerData's header is included, as unique_ptr's deleter needs the complete type.
 */
#include "foundation/state/game_data.h"

#include "foundation/state/player_data.h"

namespace game {

std::unique_ptr<PlayerData> GameData::PlayerData;

}  // namespace game
