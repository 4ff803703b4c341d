// The elite (boss-rush) levels the account has unlocked, and which it has won.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/level_data.h"

namespace game::account {

/// One elite level's result: `level` is its `LevelId` in `static_level_data`, `gameResult` 1 once won; the time and
/// the chests are not read. It has the members of a story level's record.
using EliteLevelData = LevelData;

struct EliteBody {
  /// The key starts with a capital L; a level without an entry is locked.
  std::optional<std::vector<EliteLevelData>> LevelData;
  FIELDS(LevelData)
};

using EliteData = AnswerData<EliteBody>;

}  // namespace game::account
