// The state of the gold challenge: tries left and the gold levels unlocked.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/level_data.h"

namespace game::account {

struct ChallengeBody {
  /// Tries left today.
  int goldLevel = 0;
  /// One entry per unlocked gold level, first level first. The key starts with a capital L.
  std::optional<std::vector<account::LevelData>> LevelData;
  FIELDS(goldLevel, LevelData)
};

using ChallengeData = AnswerData<ChallengeBody>;

}  // namespace game::account
