// The answer to a reported battle result: what it earned and the level's updated result record.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/level_data.h"
#include "net/records/reward.h"

namespace game::account {

struct LevelClearingBody {
  /// Shown by the result screens; the lobby applies it when it opens again.
  std::optional<Reward> reward;
  /// The level just played; after a first win, also the next level's blank record.
  std::optional<std::vector<LevelData>> levelData;
  FIELDS(reward, levelData)
};

using LevelClearingData = AnswerData<LevelClearingBody>;

}  // namespace game::account
