// Account levels and the experience each needs.
#pragma once

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_account_level {
  int OrderId = 0;
  int AccountLv = 0;
  int AccountExp = 0;
  int Reward = 0;
  FIELDS(OrderId, AccountLv, AccountExp, Reward)

  static baseTable<static_account_level> Tables;
};

}  // namespace game::Template
