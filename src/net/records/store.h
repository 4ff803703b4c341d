// The shop's state for this account, as far as the player state reads it: the keys of the two draw boxes.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct Store {
  /// Keys of the white chest held.
  int whiteSheepKey = 0;
  /// Keys of the black chest held.
  int blackSheepKey = 0;
  FIELDS(whiteSheepKey, blackSheepKey)
};

struct StoreBody {
  std::optional<Store> store;
  FIELDS(store)
};

using StoreData = AnswerData<StoreBody>;

}  // namespace game::account
