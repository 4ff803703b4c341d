// What the driver does in a battle: starts one from the lobby as the lobby's start button does, plays it with the
// autoplayer, taps through its result back to the lobby, and reads the battle's figures for `state`.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace drive::battle {

/// The battle's figures; null outside a battle.
nlohmann::json Figures();
/// A digest of where the enemies, bosses, gems and hero stand and of their health: the same for the same run.
std::uint64_t Checksum();
/// "win" or "lose" while a result screen shows, else empty.
const char* Result();
/// The battle is running: its hero stands on the field.
bool Begun();

/// The button of the level-up card that a player who aims at an evolved weapon takes: an evolution, then a buff that
/// evolves a held weapon, then the held weapon of the highest level below its evolution; none when no level-up card
/// is shown or none of them serves the aim.
std::optional<std::string> AimedCard();

/// One decision of the autoplayer: where the thumb should push the stick, from the monsters near the hero and the
/// gems worth a detour; zero to stand.
engine::Vec2 Steer();

}  // namespace drive::battle
