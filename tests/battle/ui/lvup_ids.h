// Level-up records as the card tests compare them: "W001:3", the id and the level.
#pragma once

#include <string>
#include <vector>

#include "battle/ui/lvup_item.h"

namespace game::testing {

inline std::vector<std::string> Ids(const std::vector<LvupItem>& items) {
  std::vector<std::string> ids;
  for (const LvupItem& item : items) ids.push_back(item.WeaponID + ":" + std::to_string(item.Lv));
  return ids;
}

}  // namespace game::testing
