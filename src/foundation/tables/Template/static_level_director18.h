// The wave script of story level 18, one row per step.
#pragma once

#include "foundation/tables/Template/level_director_row.h"
#include "foundation/tables/base_table.h"

namespace game::Template {

/// The wave script of story level 18.
struct static_level_director18 {
  static baseTable<LevelDirectorRow> Tables;
};

}  // namespace game::Template
