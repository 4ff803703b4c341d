// The currencies of the login answer.
#pragma once

#include <cstdint>

#include "engine/core/fields.h"

namespace game::account {

struct Wallet {
  int curGold = 0;
  /// Gems.
  int curDiamond = 0;
  int curEnergy = 0;
  /// The last energy recovery, in UTC milliseconds; the next is counted from it while energy is below its cap.
  std::int64_t energyTimer = 0;
  FIELDS(curGold, curDiamond, curEnergy, energyTimer)
};

}  // namespace game::account
