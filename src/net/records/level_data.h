// The result record of one level: its best survival time and the states of its three reward chests.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"

namespace game::account {

/// A chest's state as `LevelData::box` gives it.
enum ChestState : int {
  kChestNotEarned = 0,
  kChestClaimable = 1,
  kChestClaimed = 2,
};

struct LevelData {
  /// 1 is the first level.
  int level = 0;
  /// 1 once the level has been won.
  int gameResult = 0;
  /// The best survival time in the level, in seconds.
  int survivalTime = 0;
  /// "[0,1,2]": the three chests' states at character positions 1, 3 and 5.
  std::optional<std::string> box;
  FIELDS(level, gameResult, survivalTime, box)
};

/// The state of chest 0, 1 or 2; nothing when the text holds no state digit there.
std::optional<ChestState> ChestStateOf(const LevelData& level, int chest);

}  // namespace game::account
