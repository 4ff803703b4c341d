// Daily and weekly missions and achievements, and the answer to claiming one. Progress states: 0 in progress,
// 1 waiting to be claimed, 2 claimed.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

/// One mission or achievement.
struct TaskEntry {
  /// Its `TaskId` in `static_mission_data`.
  int taskId = 0;
  /// What it counts.
  int targetType = 0;
  int target = 0;
  int progress = 0;
  int status = 0;
  FIELDS(taskId, targetType, target, progress, status)
};

using Achievement = TaskEntry;
using WeeklyTask = TaskEntry;
using DailyTask = TaskEntry;

/// One period's missions and activity points.
template <class Entry>
struct PeriodTasks {
  int active = 0;
  /// One state per activity box, in box order.
  std::optional<std::vector<int>> activeReward;
  std::optional<std::vector<Entry>> task;
  FIELDS(active, activeReward, task)
};

using WeeklyTaskData = PeriodTasks<WeeklyTask>;
using DailyTaskData = PeriodTasks<DailyTask>;

struct TaskBody {
  std::optional<std::vector<Achievement>> achievement;
  std::optional<WeeklyTaskData> weeklyTask;
  std::optional<DailyTaskData> dailyTask;
  FIELDS(achievement, weeklyTask, dailyTask)
};

using TaskData = AnswerData<TaskBody>;

struct GetTaskAwardBody {
  /// Absent when the claim grants nothing.
  std::optional<Reward> reward;
  /// The lobby reads it by position, so its order is stable.
  std::optional<std::vector<Achievement>> achievement;
  std::optional<WeeklyTaskData> weeklyTask;
  std::optional<DailyTaskData> dailyTask;
  FIELDS(reward, achievement, weeklyTask, dailyTask)
};

using GetTaskAwardData = AnswerData<GetTaskAwardBody>;

}  // namespace game::account
