// Whether the battle is still being fought.
#pragma once

#include <cstdint>

namespace game {

enum class GameState : std::int32_t {
  Playing = 0,
  Over = 1,
};

}  // namespace game
