// The account's two month cards, the standard and the advanced one.
#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct MonthCard {
  /// 1 while the standard card is active.
  int monthCardLitter = 0;
  std::int64_t litterEndTime = 0;
  /// 1 while the advanced card is active; any other value is inactive.
  int monthCardPro = 0;
  std::int64_t proEndTime = 0;
  int litterDaysLeft = 0;
  /// 0 while today's award has not been claimed.
  int litterDailyAward = 0;
  int proDaysLeft = 0;
  int proDailyAward = 0;
  FIELDS(monthCardLitter, litterEndTime, monthCardPro, proEndTime, litterDaysLeft, litterDailyAward, proDaysLeft,
         proDailyAward)
};

struct MonthCardBody {
  std::optional<MonthCard> monthCard;
  FIELDS(monthCard)
};

using MonthCardData = AnswerData<MonthCardBody>;

}  // namespace game::account
