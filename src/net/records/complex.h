// The result of a merge of heroes or equipment.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/backpack.h"

namespace game::account {

struct Complex {
  /// A change of coins.
  int gold = 0;
  /// The items the merge produced or changed.
  std::optional<std::vector<Backpack>> backpack;
  /// The ids of the owned items it used up; the merge views remove them.
  std::optional<std::vector<int>> consumeItem;
  FIELDS(gold, backpack, consumeItem)
};

struct ComplexBody {
  /// The key is all lower case.
  std::optional<account::Complex> complex;
  FIELDS(complex)
};

using ComplexData = AnswerData<ComplexBody>;

}  // namespace game::account
