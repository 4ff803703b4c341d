// The seven-day novice tasks: activity points, the states of each day's tasks and the progress by target type.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

/// Progress of every novice task of one target type.
struct Task {
  int targetType = 0;
  int progress = 0;
  FIELDS(targetType, progress)
};

struct Novice7Task {
  int active = 0;
  /// One state per activity box, in box order.
  std::optional<std::vector<int>> activeReward;
  /// The state of a task is at [UnlockDay - 1][ShowPriority - 1].
  std::optional<std::vector<std::vector<int>>> taskStatus;
  /// By target type; of two entries of one type, the later counts.
  std::optional<std::vector<Task>> task;
  /// UTC milliseconds; the day reached is the whole days since.
  std::int64_t startTime = 0;
  FIELDS(active, activeReward, taskStatus, task, startTime)
};

struct Novice7TaskBody {
  std::optional<account::Novice7Task> novice7Task;
  FIELDS(novice7Task)
};

using Novice7TaskData = AnswerData<Novice7TaskBody>;

}  // namespace game::account
