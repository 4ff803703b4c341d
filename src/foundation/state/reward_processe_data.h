// Merges the reward records of several server answers into one, for a single reward pop-up.
#pragma once

#include <vector>

#include "net/records/reward.h"

namespace game {

class RewardProcesseData {
 public:
  /// The amounts summed and the item lists joined in order; an empty list gives zeros and an empty item list.
  static account::Reward GetAllReward(const std::vector<account::Reward>& rewards);
};

}  // namespace game
