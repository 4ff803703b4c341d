// The daily sign-in calendar with its cumulative chests. A calendar runs seven days and starts again after the
// last; the cumulative count never resets. The first calendar's last day pays the grand prize of the extra row,
// which is what the client shows on that day.
#include <nlohmann/json.hpp>

#include "server/account_call.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

json SignInJson(const AccountState& state) {
  json chests = json::array();
  for (const auto& row : Tables().checkinCum) {
    const int claimed = state.lifetime.Get("cum" + std::to_string(row.Day));
    chests.push_back({{"day", row.Day}, {"status", claimed ? 2 : state.cumulativeNum >= row.Day ? 1 : 0}});
  }
  return {
      {"cumulativeNum", state.cumulativeNum}, {"cumulativeReward", std::move(chests)}, {"signInNum", state.signInNum}};
}

bool SignedToday(const AccountState& state) { return state.daily.Get("signedIn") != 0; }

constexpr int kCalendarDays = 7;
/// The row the last day pays through the first calendar.
constexpr int kFirstCalendarPrize = 8;

/// The row that today's claim pays, once the counts have taken it.
int PaidDay(const AccountState& state) {
  return state.signInNum == kCalendarDays && state.cumulativeNum <= kCalendarDays ? kFirstCalendarPrize
                                                                                  : state.signInNum;
}

std::string SignInData(Ledger& ledger) {
  AccountState& state = ledger.State();
  // A finished calendar starts again on the next day.
  if (!SignedToday(state) && state.signInNum >= kCalendarDays) state.signInNum = 0;
  return json{{"signIn", SignInJson(state)}, {"signInToday", SignedToday(state)}}.dump();
}

std::string SignIn(Ledger& ledger) {
  AccountState& state = ledger.State();
  if (SignedToday(state)) Refuse(kAlreadyClaimed, "today's sign-in is taken");
  if (state.signInNum >= kCalendarDays) state.signInNum = 0;
  state.daily.Set("signedIn", 1);
  ++state.signInNum;
  ++state.cumulativeNum;
  Reward reward;
  for (const auto& row : Tables().checkinDaily) {
    if (row.Day == PaidDay(state)) ledger.GrantGroup(row.Reward, reward, "sign-in");
  }
  return json{{"reward", ToJson(reward)}, {"signIn", SignInJson(state)}, {"signInToday", true}}.dump();
}

std::string CumulativeReward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int day = ledger.Form().Int("day", 1, 100'000);
  const auto* chest = [&]() -> const tpl::static_checkin_cum* {
    for (const auto& row : Tables().checkinCum) {
      if (row.Day == day) return &row;
    }
    return nullptr;
  }();
  if (!chest) Refuse(kForeign, "there is no chest for {} days", day);
  if (state.cumulativeNum < day) Refuse(kNotReached, "the chest needs {} days signed in", day);
  if (state.lifetime.Get("cum" + std::to_string(day))) Refuse(kAlreadyClaimed, "the chest is taken");
  state.lifetime.Set("cum" + std::to_string(day), 1);
  Reward reward;
  ledger.GrantGroup(chest->Reward, reward, "sign-in chest");
  return json{{"reward", ToJson(reward)}, {"signIn", SignInJson(state)}}.dump();
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getSignInData", .handler = OnAccount(&SignInData)},
                   {.name = "signIn", .handler = OnAccount(&SignIn)},
                   {.name = "receiveCumulativeReward", .handler = OnAccount(&CumulativeReward)});

}  // namespace server
