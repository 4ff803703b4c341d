// The event-tracking answer of start-up: the counter every analytics event reports.
#pragma once

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct EventTrackingBody {
  /// Reported as "level_int"; 0 skips the start-up unlock walks.
  int levelInt = 0;
  FIELDS(levelInt)
};

using EventTrackingData = AnswerData<EventTrackingBody>;

}  // namespace game::account
