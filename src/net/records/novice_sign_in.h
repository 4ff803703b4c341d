// The novice sign-in event: one state per day, and when it began.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct NoviceSignIn {
  /// Day 1 first: 0 not reached, 1 waiting, 2 claimed.
  std::optional<std::vector<int>> signInStatus;
  /// UTC milliseconds; the event ends 8 days later.
  std::int64_t startTime = 0;
  FIELDS(signInStatus, startTime)
};

/// How long the event lasts from `startTime`, in milliseconds.
inline constexpr std::int64_t kNoviceSignInSpanMs = 691'200'000;

struct GetNoviceSignInDataBody {
  std::optional<account::NoviceSignIn> noviceSignIn;
  FIELDS(noviceSignIn)
};

using NoviceSignInData = AnswerData<GetNoviceSignInDataBody>;

}  // namespace game::account
