// The growth fund's three reward tracks, one state per row of `static_fund_level` in key order.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct GrowthFund {
  std::optional<std::vector<int>> firstAward;
  /// Present only while the track is open for the account: absent and empty differ.
  std::optional<std::vector<int>> secondAward;
  std::optional<std::vector<int>> thirdAward;
  FIELDS(firstAward, secondAward, thirdAward)
};

struct GrowthFundBody {
  std::optional<account::GrowthFund> growthFund;
  FIELDS(growthFund)
};

using GrowthFundData = AnswerData<GrowthFundBody>;

}  // namespace game::account
