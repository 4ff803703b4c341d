// Sound effects.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_sfx_table {
  int OrderId = 0;
  /// The sound resource is "Sounds/" + this.
  std::string SfxId;
  /// What the sound is, for the authors.
  std::string Discrib;
  FIELDS(OrderId, SfxId, Discrib)

  static baseTable<static_sfx_table> Tables;
};

}  // namespace game::Template
