// The idle patrol: income gathered by the minute at the rates of the story progress, up to sixteen hours, and
// the day's quick patrols, each worth two hours at once.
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

enum QuickType : int { kQuickFree = 1, kQuickAds = 2, kQuickEnergy = 3 };

constexpr int kConfigQuickMinutes = 8;
constexpr int kConfigQuickEnergyTries = 9;
constexpr int kConfigQuickEnergyPrice = 10;
constexpr int kConfigPatrolHours = 11;
// What the client assumes when those rows are missing: two hours a quick patrol, three bought with energy a day at
// fifteen each, and sixteen hours of income at most.
constexpr int kDefaultQuickMinutes = 120;
constexpr int kDefaultQuickEnergyTries = 3;
constexpr int kDefaultQuickEnergyPrice = 15;
constexpr int kDefaultPatrolHours = 16;
// The patrol's finds, as plain items of a reward: any equipment piece, of the common quality; any blueprint and
// experience bottles, of the excellent one.
constexpr const char* kAnyEquipment = "17";
constexpr const char* kAnyBlueprint = "16";
constexpr const char* kExpBottle = "5";
constexpr int kCommonQuality = 10;
constexpr int kExcellentQuality = 30;
constexpr int kQuickFreeTries = 1;
constexpr int kQuickAdTries = 2;

struct Income {
  int gold = 0, exp = 0, gear = 0, paper = 0, expBottle = 0;
};

Income IncomeOf(const AccountState& state, std::int64_t minutes, std::int64_t nowMs) {
  const tpl::static_award_level* rate = nullptr;
  for (const auto& row : Tables().awardLevel) {
    if (row.Level <= state.level && (!rate || row.Level >= rate->Level)) rate = &row;
  }
  if (!rate || minutes <= 0) return {};
  // The month cards raise the coins and experience by their percentage.
  int bonus = 0;
  for (const auto& card : Tables().monthcardData) {
    const std::int64_t end = card.Id == 1 ? state.litterEndMs : state.proEndMs;
    if (MonthCardActive(end, nowMs)) bonus += card.PatrolBonus;
  }
  const auto per = [&](int drop, int interval) {
    return interval > 0 ? static_cast<int>(minutes / interval * drop) : 0;
  };
  return {.gold = static_cast<int>(minutes * rate->GoldPerMin * (100 + bonus) / 100),
          .exp = static_cast<int>(minutes * rate->ExpPerMin * (100 + bonus) / 100),
          .gear = per(rate->EquipmentDrop, rate->EquipmentDropInterval),
          .paper = per(rate->PaperDrop, rate->PaperDropInterval),
          .expBottle = per(rate->PillDrop, rate->PillDropInterval)};
}

/// The most minutes of income a patrol gathers before it is claimed.
std::int64_t MostPatrolMinutes() {
  return std::int64_t{Tables().Config(kConfigPatrolHours, kDefaultPatrolHours)} * clock::kHourMs / clock::kMinuteMs;
}

std::int64_t PatrolMinutes(const AccountState& state, std::int64_t nowMs) {
  return std::clamp<std::int64_t>((nowMs - state.patrolStart) / clock::kMinuteMs, 0, MostPatrolMinutes());
}

json PatrolJson(const AccountState& state, std::int64_t nowMs) {
  const Income income = IncomeOf(state, PatrolMinutes(state, nowMs), nowMs);
  return {{"patrolTime", state.patrolStart}, {"gold", income.gold},          {"exp", income.exp}, {"gear", income.gear},
          {"paper", income.paper},           {"expBottle", income.expBottle}};
}

void GrantIncome(Ledger& ledger, const Income& income, Reward& reward) {
  ledger.Grant(Currency::gold, income.gold, reward, "patrol");
  ledger.Grant(Currency::exp, income.exp, reward, "patrol");
  for (int i = 0; i < income.gear; ++i)
    ledger.GrantItem(kRewardItem, kAnyEquipment, kCommonQuality, 1, reward, "patrol");
  if (income.paper > 0) ledger.GrantItem(kRewardItem, kAnyBlueprint, kExcellentQuality, income.paper, reward, "patrol");
  if (income.expBottle > 0) {
    ledger.GrantItem(kRewardItem, kExpBottle, kExcellentQuality, income.expBottle, reward, "patrol");
  }
}

std::string PatrolData(Ledger& ledger) {
  const AccountState& state = ledger.State();
  const int energyTries = Tables().Config(kConfigQuickEnergyTries, kDefaultQuickEnergyTries);
  return json{{"patrol", PatrolJson(state, ledger.Now())},
              {"quickPatrol",
               {{"free", std::max(0, kQuickFreeTries - state.daily.Get("quickFree"))},
                {"watchAds", std::max(0, kQuickAdTries - state.daily.Get("quickAds"))},
                {"energy", std::max(0, energyTries - state.daily.Get("quickEnergy"))}}}}
      .dump();
}

std::string ReceivePatrolAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::int64_t minutes = PatrolMinutes(state, ledger.Now());
  Reward reward;
  GrantIncome(ledger, IncomeOf(state, minutes, ledger.Now()), reward);
  // The minutes not yet paid for go on counting.
  state.patrolStart = minutes >= MostPatrolMinutes() ? ledger.Now() : state.patrolStart + minutes * clock::kMinuteMs;
  Progress(ledger, kTargetPatrolClaims, 1);
  return json{{"patrol", PatrolJson(state, ledger.Now())}, {"reward", ToJson(reward)}}.dump();
}

std::string ReceiveQuickPatrolAward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int type = ledger.Form().Int("quickType", kQuickFree, kQuickEnergy);
  if (type == kQuickFree) ledger.UseTry(state.daily, "quickFree", kQuickFreeTries);
  if (type == kQuickAds) {
    ledger.UseTry(state.daily, "quickAds", kQuickAdTries);
    Progress(ledger, kTargetAdsWatched, 1);
  }
  if (type == kQuickEnergy) {
    ledger.UseTry(state.daily, "quickEnergy", Tables().Config(kConfigQuickEnergyTries, kDefaultQuickEnergyTries));
    ledger.Charge(Currency::energy, Tables().Config(kConfigQuickEnergyPrice, kDefaultQuickEnergyPrice), "quick patrol");
  }
  Reward reward;
  GrantIncome(ledger, IncomeOf(state, Tables().Config(kConfigQuickMinutes, kDefaultQuickMinutes), ledger.Now()),
              reward);
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getPatrolData", .handler = OnAccount(&PatrolData)},
                   {.name = "receivePatrolAward", .handler = OnAccount(&ReceivePatrolAward)},
                   {.name = "receiveQuickPatrolAward", .handler = OnAccount(&ReceiveQuickPatrolAward)});

}  // namespace server
