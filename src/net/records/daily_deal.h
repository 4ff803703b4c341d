// Today's deals, one list per period, in the order of their rows in `static_product_data`, and the deal view's
// activity track.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

/// The claims left of one deal.
struct GiftPackage {
  int totallyFree = 0;
  /// The view marks the deal while it is not 0.
  int watchAds = 0;
  /// Left to pay in the deal's currency.
  int currencyPay = 0;
  FIELDS(totallyFree, watchAds, currencyPay)
};

using DailyGiftPackage = GiftPackage;
using WeeklyGiftPackage = GiftPackage;
using MonthlyGiftPackage = GiftPackage;

struct TotalRechargeDay {
  int active = 0;
  /// One state per activity box, in box order.
  std::optional<std::vector<int>> activeReward;
  FIELDS(active, activeReward)
};

struct DiscountsGiftPackage {
  std::optional<std::vector<DailyGiftPackage>> dailyGiftPackage;
  std::optional<std::vector<WeeklyGiftPackage>> weeklyGiftPackage;
  std::optional<std::vector<MonthlyGiftPackage>> monthlyGiftPackage;
  std::optional<account::TotalRechargeDay> totalRechargeDay;
  FIELDS(dailyGiftPackage, weeklyGiftPackage, monthlyGiftPackage, totalRechargeDay)
};

struct DailyDealBody {
  /// The key starts with a capital D.
  std::optional<account::DiscountsGiftPackage> DiscountsGiftPackage;
  FIELDS(DiscountsGiftPackage)
};

using DailyDealData = AnswerData<DailyDealBody>;

}  // namespace game::account
