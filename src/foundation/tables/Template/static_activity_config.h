// Time-limited activities.
// Rows are found under the decimal text of `OrderId`: row 12 under "12".
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_activity_config {
  int OrderId = 0;
  int ActivityId = 0;
  std::string ActivityName;
  std::string ActivityDESC;
  int Chapter = 0;
  int ChapterTime = 0;
  int Level = 0;
  int Type = 0;
  /// The activity's parameter.
  int Paratemper = 0;
  int Duration = 0;
  FIELDS(OrderId, ActivityId, ActivityName, ActivityDESC, Chapter, ChapterTime, Level, Type, Paratemper, Duration)

  static configTable<static_activity_config> Tables;
};

}  // namespace game::Template
