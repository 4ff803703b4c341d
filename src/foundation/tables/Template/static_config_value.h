// Tuning values that want no table of their own, found by name: the energy cap, the revive price and the like.
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace game {

struct static_config_value {
  int OrderId = 0;
  std::string Key;
  int Value = 0;
  /// For the few values that are not numbers; empty otherwise.
  std::string Text;
  FIELDS(OrderId, Key, Value, Text)
};

}  // namespace game
