// The answer to a card draw.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

struct SupplyBody {
  std::optional<Reward> reward;
  /// The drawn box's guarantee counter after the draw.
  int supplyCrateGuarantee = 0;
  FIELDS(reward, supplyCrateGuarantee)
};

using SupplyData = AnswerData<SupplyBody>;

}  // namespace game::account
