// The wave script of gold level 3, one row per step.
#pragma once

#include "foundation/tables/Template/level_director_row.h"
#include "foundation/tables/base_table.h"

namespace game::Template {

/// The wave script of gold level 3.
struct static_3mins_director3 {
  static baseTable<GoldDirectorRow> Tables;
};

}  // namespace game::Template
