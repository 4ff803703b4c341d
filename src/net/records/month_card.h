// The account's two month cards, the standard and the advanced one, and the answer to claiming a card's award.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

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

struct MonthCardRewardBody {
  /// Its items are dropped before it is applied: only the amounts count.
  std::optional<Reward> reward;
  /// The cards after the claim; not read.
  std::optional<MonthCard> monthCard;
  FIELDS(reward, monthCard)
};

using MonthCardRewardData = AnswerData<MonthCardRewardBody>;

}  // namespace game::account
