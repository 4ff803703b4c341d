// The growth fund's three tracks by account level, the month cards' daily gems and the first-purchase gift. The
// paid tracks, the cards and the gift come from the server's settings, since nothing here is bought for money.
#include <nlohmann/json.hpp>

#include "engine/core/wall_clock.h"
#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;
namespace clock = engine::wall_clock;

// The row of the config table that names the gift's reward group, and the group granted when that
// row is missing.
constexpr int kConfigFirstGiftGroup = 20;
constexpr int kDefaultFirstGiftGroup = 511;
// The values double as the Id in the month card table and as the suffix of the daily counters
// "card1" and "card2", which MonthCardJson reads by literal name.
enum CardType : int { kCardLitter = 1, kCardPro = 2 };

// One state per fund row, in table order: 2 claimed, 1 reached and still to claim, 0 above the
// account's level. At account level 10, an unclaimed step for level 10 gives 1 and one for level
// 11 gives 0.
json Track(const AccountState& state, int track) {
  json states = json::array();
  for (const auto& row : Tables().fundLevel) {
    const bool claimed = state.lifetime.Get(fmt::format("fund{}:{}", track, row.OrderId)) != 0;
    states.push_back(claimed ? 2 : state.lv >= row.Level ? 1 : 0);
  }
  return states;
}

std::string GrowthFundData(Ledger& ledger) {
  const AccountState& state = ledger.State();
  json fund = {{"firstAward", Track(state, 1)}};
  // A closed track is left out of the answer altogether; the first track is open to every account.
  if (state.fundTrack2) fund["secondAward"] = Track(state, 2);
  if (state.fundTrack3) fund["thirdAward"] = Track(state, 3);
  return json{{"growthFund", std::move(fund)}}.dump();
}

std::string GrowthFundAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int track = ledger.Form().Int("fundId", 1, 3);
  const int id = ledger.Form().Int("id", 1, 100'000);
  const auto* row = Tables().fundLevel.Find(id);
  if (!row) Refuse(kForeign, "there is no fund step {}", id);
  if ((track == 2 && !state.fundTrack2) || (track == 3 && !state.fundTrack3)) Refuse(kForeign, "the track is closed");
  if (state.lv < row->Level) Refuse(kNotReached, "the step needs level {}", row->Level);
  // Track 2, step 5 becomes "fund2:5". Track builds the same key from the row's OrderId, so both
  // formats must change together or claimed steps show as open again.
  const std::string key = fmt::format("fund{}:{}", track, id);
  if (state.lifetime.Get(key)) Refuse(kAlreadyClaimed, "the step is taken");
  state.lifetime.Set(key, 1);
  Reward reward;
  // All three tracks share the level steps of one row and differ only in the reward column.
  ledger.GrantGroup(track == 1 ? row->Reward1 : track == 2 ? row->Reward2 : row->Reward3, reward, "growth fund");
  return RewardAnswer(reward);
}

// Rounds up to whole days: with 25 hours left the answer is 2, with exactly 24 hours it is 1, and
// with a single millisecond it is still 1. An end time that has passed gives 0.
int DaysLeft(std::int64_t endMs, std::int64_t nowMs) {
  return endMs > nowMs ? static_cast<int>((endMs - nowMs + clock::kDayMs - 1) / clock::kDayMs) : 0;
}

json MonthCardJson(const AccountState& state, std::int64_t nowMs) {
  return {{"monthCardLitter", MonthCardActive(state.litterEndMs, nowMs) ? 1 : 0},
          {"litterEndTime", state.litterEndMs},
          {"monthCardPro", MonthCardActive(state.proEndMs, nowMs) ? 1 : 0},
          {"proEndTime", state.proEndMs},
          {"litterDaysLeft", DaysLeft(state.litterEndMs, nowMs)},
          {"litterDailyAward", state.daily.Get("card1")},
          {"proDaysLeft", DaysLeft(state.proEndMs, nowMs)},
          {"proDailyAward", state.daily.Get("card2")}};
}

std::string MonthCardData(Ledger& ledger) {
  return json{{"monthCard", MonthCardJson(ledger.State(), ledger.Now())}}.dump();
}

// Pays a card's gems once a day. The card must be active before the daily try is used, so a
// request for an inactive card does not spend it.
std::string MonthCardAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int card = ledger.Form().Int("cardType", kCardLitter, kCardPro);
  // The value is not needed; the call is there for its range, which admits only 2.
  ledger.Form().Int("awardType", 2, 2);
  if (!MonthCardActive(card == kCardLitter ? state.litterEndMs : state.proEndMs, ledger.Now())) {
    Refuse(kForeign, "the month card is not active");
  }
  ledger.UseTry(state.daily, fmt::format("card{}", card), 1);
  Reward reward;
  for (const auto& row : Tables().monthcardData) {
    if (row.Id == card) ledger.Grant(Currency::diamond, row.DailyDiamond, reward, "month card");
  }
  // Built after the try was used, so the daily award fields already include this claim.
  return json{{"reward", ToJson(reward)}, {"monthCard", MonthCardJson(state, ledger.Now())}}.dump();
}

// firstRecharge moves from 1, earned, to 2, taken; any other value means the gift is not earned
// yet. The state is advanced before the grant, and a repeat ends at the first check.
std::string FirstRechargeReward(Ledger& ledger) {
  AccountState& state = ledger.State();
  if (state.firstRecharge == 2) Refuse(kAlreadyClaimed, "the first-purchase gift is taken");
  if (state.firstRecharge != 1) Refuse(kNotReached, "the first-purchase gift is not earned");
  state.firstRecharge = 2;
  Reward reward;
  ledger.GrantGroup(Tables().Config(kConfigFirstGiftGroup, kDefaultFirstGiftGroup), reward, "first-purchase gift");
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getGrowthFundData", .handler = OnAccount(&GrowthFundData)},
                   {.name = "receiveGrowthFundAward", .handler = OnAccount(&GrowthFundAward)},
                   {.name = "getMonthCardData", .handler = OnAccount(&MonthCardData)},
                   {.name = "receiveMonthCardAward", .handler = OnAccount(&MonthCardAward)},
                   {.name = "receiveFirstRechargeReward", .handler = OnAccount(&FirstRechargeReward)});

}  // namespace server
