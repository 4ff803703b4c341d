// The idle patrol: the income it has gathered, the quick patrols left today, and the answer to claiming it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

struct Patrol {
  /// When the current patrol began, in UTC milliseconds; the panel shows at most 16 hours of it.
  std::int64_t patrolTime = 0;
  int gold = 0;
  int exp = 0;
  /// Equipment pieces.
  int gear = 0;
  /// Blueprints.
  int paper = 0;
  int expBottle = 0;
  FIELDS(patrolTime, gold, exp, gear, paper, expBottle)
};

/// The quick patrol panel takes one from the matching counter of the kept answer after each quick patrol.
struct QuickPatrol {
  int free = 0;
  int watchAds = 0;
  /// Left to pay with energy.
  int energy = 0;
  FIELDS(free, watchAds, energy)
};

struct PatrolBody {
  std::optional<account::Patrol> patrol;
  std::optional<account::QuickPatrol> quickPatrol;
  FIELDS(patrol, quickPatrol)
};

using PatrolData = AnswerData<PatrolBody>;

struct receivePatrolBody {
  /// The patrol after the claim; not read.
  std::optional<account::Patrol> patrol;
  std::optional<Reward> reward;
  FIELDS(patrol, reward)
};

using ReceivePatrolData = AnswerData<receivePatrolBody>;

}  // namespace game::account
