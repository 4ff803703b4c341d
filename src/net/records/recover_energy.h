// The energy state after the server has counted the recoveries due.
#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct recoverEnergyBody {
  /// The last recovery, in UTC milliseconds: the top bar counts the next one from it.
  std::int64_t energyTimer = 0;
  /// The account's energy now: a total, not an increment.
  int energy = 0;
  FIELDS(energyTimer, energy)
};

using RecoverEnergyData = AnswerData<recoverEnergyBody>;

}  // namespace game::account
