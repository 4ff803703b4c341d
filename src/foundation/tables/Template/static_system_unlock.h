// Lobby feature unlocks.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_system_unlock {
  int OrderId = 0;
  /// Equal to the key.
  int SystemId = 0;
  std::string SystemName;
  std::string SystemDESC;
  /// The system unlocks once the highest unlocked chapter is above this.
  int Chapter = 0;
  int Level = 0;
  std::string UnlockTips;
  std::string UnlockTipsDESC;
  FIELDS(OrderId, SystemId, SystemName, SystemDESC, Chapter, Level, UnlockTips, UnlockTipsDESC)

  static baseTable<static_system_unlock> Tables;
};

}  // namespace game::Template
