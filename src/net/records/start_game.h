// The answer to starting a battle.
#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct StartGameBody {
  /// An energy recovery time in UTC milliseconds; kept, not read.
  std::int64_t energyTimer = 0;
  FIELDS(energyTimer)
};

using StartGameData = AnswerData<StartGameBody>;

}  // namespace game::account
