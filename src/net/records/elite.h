// The elite (boss-rush) levels the account has unlocked, and which it has won.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct EliteLevelData {
  /// The level's `LevelId` in `static_level_data`.
  int level = 0;
  /// 1 once won.
  int gameResult = 0;
  /// Not read.
  int survivalTime = 0;
  /// Not read.
  std::optional<std::string> box;
  FIELDS(level, gameResult, survivalTime, box)
};

struct EliteBody {
  /// The key starts with a capital L; a level without an entry is locked.
  std::optional<std::vector<EliteLevelData>> LevelData;
  FIELDS(LevelData)
};

using EliteData = AnswerData<EliteBody>;

}  // namespace game::account
