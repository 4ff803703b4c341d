// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_version_list {
  int OrderId = 0;
  std::string VersionId;
  int VersionType = 0;
  std::string VersionDesc;
  int Reward = 0;
  FIELDS(OrderId, VersionId, VersionType, VersionDesc, Reward)

  static baseTable<static_version_list> Tables;
};

}  // namespace game::Template
