// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_six_stars {
  int Id1 = 0;
  std::string WeaponId;
  std::string Name1;
  int Id2 = 0;
  std::string Name2;
  int Id3 = 0;
  std::string Name3;
  FIELDS(Id1, WeaponId, Name1, Id2, Name2, Id3, Name3)

  static baseTable<static_six_stars> Tables;
};

}  // namespace game::Template
