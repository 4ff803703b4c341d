// The answer to upgrading, raising to the limit or demoting a hero or equipment piece.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/backpack.h"

namespace game::account {

struct ItemUpgradeBody {
  /// A change of coins: negative for an upgrade's cost, positive for what a demotion returns.
  int gold = 0;
  /// The item in its new state and the stock it used or returned, with the stock's new total.
  std::optional<std::vector<Backpack>> backpack;
  FIELDS(gold, backpack)
};

using ItemUpgradeData = AnswerData<ItemUpgradeBody>;

}  // namespace game::account
