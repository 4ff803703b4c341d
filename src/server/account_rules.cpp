/*
 * Brings an account up to the present and counts mission progress, all on the state behind the
 * ledger. Each period remembers its own start, so repeating the resets within it changes nothing.
 * Progress adds to the same daily and weekly counts that ApplyResets empties, so the resets must
 * run first: otherwise new progress would land in a past day's counts and be cleared with them.
 */
#include "server/account_rules.h"

#include <algorithm>
#include <string>

#include "engine/core/wall_clock.h"
#include "server/server_tables.h"

namespace server {
namespace {

namespace clock = engine::wall_clock;

// The rows of `static_config_value` these rules read, with what the client assumes when a row is missing.
constexpr int kConfigEnergyCap = 1;
constexpr int kConfigEnergyPeriodSeconds = 2;
constexpr int kConfigEnergyCapPro = 3;
constexpr int kDefaultEnergyCap = 30;
constexpr int kDefaultEnergyCapPro = 50;
constexpr int kDefaultEnergyPeriodSeconds = 360;

constexpr int kProductDailyGoods = 1;
// Target types from here on count whole totals, not a period's.
constexpr int kFirstTotalTarget = 19;
constexpr int kNoviceTaskDays = 7;

std::string TargetKey(int targetType) { return "t" + std::to_string(targetType); }

// The window is a fixed length from the stored start, not tied to midnights, and its end is
// already outside.
bool NoviceTasksRun(const AccountState& state, std::int64_t nowMs) {
  return state.novice7Task == 1 && nowMs < state.novice7Start + kNoviceTaskDays * clock::kDayMs;
}

}  // namespace

void ApplyResets(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::int64_t now = ledger.Now();
  // Any difference resets, so several missed days cost one reset, and a clock set back to an
  // earlier day resets as well.
  if (const std::int64_t day = clock::StartOfDay(now); day != state.dayStart) {
    state.dayStart = day;
    state.daily.entries.clear();
    state.dailyGoods.clear();
    for (const auto& row : Tables().productData) {
      if (row.ProductType == kProductDailyGoods) state.dailyGoods.push_back(row.ProductId);
    }
  }
  if (const std::int64_t week = clock::StartOfWeek(now); week != state.weekStart) {
    state.weekStart = week;
    state.weekly.entries.clear();
  }
  if (const std::int64_t month = clock::StartOfMonth(now); month != state.monthStart) {
    state.monthStart = month;
    state.monthly.entries.clear();
  }
}

// The end itself no longer counts, and an end of 0 means no card.
bool MonthCardActive(std::int64_t endMs, std::int64_t nowMs) { return endMs > nowMs; }

int EnergyCap(const AccountState& state, std::int64_t nowMs) {
  return MonthCardActive(state.proEndMs, nowMs) ? Tables().Config(kConfigEnergyCapPro, kDefaultEnergyCapPro)
                                                : Tables().Config(kConfigEnergyCap, kDefaultEnergyCap);
}

void RecoverEnergy(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::int64_t now = ledger.Now();
  const int cap = EnergyCap(state, now);
  // At least one second, because the period divides below.
  const std::int64_t period =
      std::max(1, Tables().Config(kConfigEnergyPeriodSeconds, kDefaultEnergyPeriodSeconds)) * clock::kSecondMs;
  // Leaving here also ensures that the room up to the cap and the elapsed time below are not
  // negative. Energy above the cap is kept, not cut.
  if (state.energy >= cap || state.energyTimer > now) {
    // Full, or a clock set back: the count of the next point starts now.
    state.energyTimer = std::min(state.energyTimer, now);
    if (state.energy >= cap) state.energyTimer = now;
    return;
  }
  const std::int64_t periods = (now - state.energyTimer) / period;
  // The smaller number is taken in 64 bits before the cast, so a very long absence cannot overflow
  // the int.
  const int recovered = static_cast<int>(std::min<std::int64_t>(periods, cap - state.energy));
  if (recovered > 0) ledger.Credit(Currency::energy, recovered, "energy recovered");
  // Moving on by whole periods keeps the started one. With a period of 360 s, 800 s elapsed and
  // room for more, 2 points are added and the timer moves 720 s, leaving 80 s toward the next.
  // Reaching the cap drops that rest.
  state.energyTimer = state.energy >= cap ? now : state.energyTimer + periods * period;
}

void Progress(Ledger& ledger, int targetType, int amount) {
  if (amount <= 0) return;
  AccountState& state = ledger.State();
  const std::string key = TargetKey(targetType);
  if (targetType < kFirstTotalTarget) {
    state.daily.Add(key, amount);
    state.weekly.Add(key, amount);
  }
  state.lifetime.Add(key, amount);
  // The novice tasks keep their own count under "n7t3" and the like, so what was done outside
  // their window does not count for them.
  if (NoviceTasksRun(state, ledger.Now())) state.lifetime.Add("n7" + key, amount);
}

void ProgressAtLeast(Ledger& ledger, int targetType, int value) {
  AccountState& state = ledger.State();
  const std::string key = TargetKey(targetType);
  // Keeps the higher value: reporting 3 after 5 leaves 5. The daily and weekly counts are not
  // touched, whatever the type.
  state.lifetime.Set(key, std::max(state.lifetime.Get(key), value));
  if (NoviceTasksRun(state, ledger.Now()))
    state.lifetime.Set("n7" + key, std::max(state.lifetime.Get("n7" + key), value));
}

}  // namespace server
