// Missions and achievements.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_mission_data {
  int OrderId = 0;
  int TaskId = 0;
  int TaskGroup = 0;
  int PreTask = 0;
  int NextTask = 0;
  int ShowPriority = 0;
  /// A text key; the text holds one "%s" for `Target`.
  std::string TaskText;
  std::string DESC;
  /// 1 daily, 2 weekly, 3 achievement, 4 seven-day task, 5 artifact progress.
  int Type = 0;
  int TargetType = 0;
  std::string Target;
  int Reward = 0;
  int DailyPoint = 0;
  int WeeklyPoint = 0;
  int ResetTime = 0;
  std::string Goto;
  int NewbieEventPoint = 0;
  int UnlockDay = 0;
  FIELDS(OrderId, TaskId, TaskGroup, PreTask, NextTask, ShowPriority, TaskText, DESC, Type, TargetType, Target, Reward,
         DailyPoint, WeeklyPoint, ResetTime, Goto, NewbieEventPoint, UnlockDay)

  static baseTable<static_mission_data> Tables;
};

}  // namespace game::Template
