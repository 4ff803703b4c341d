// The event-tracking answer of start-up: the counter every analytics event reports, and whether this start made
// the account.
#pragma once

#include <string_view>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct EventTrackingBody {
  /// Reported as "level_int"; 0 skips the start-up unlock walks.
  int levelInt = 0;
  /// 1 when this start registered the account. The key is "register", a word C++ keeps for itself, so the list
  /// of fields is written out here instead of through FIELDS.
  int registered = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    visitor(std::string_view("levelInt"), levelInt);
    visitor(std::string_view("register"), registered);
  }
};

using EventTrackingData = AnswerData<EventTrackingBody>;

}  // namespace game::account
