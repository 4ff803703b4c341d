// The rules of time that every request applies before its own: the resets at local midnight, on Monday and on the
// 1st, energy recovery, and mission progress, which many areas report.
#pragma once

#include <cstdint>

#include "server/ledger.h"

namespace server {

/// Target types of `static_mission_data`: what a mission, achievement or novice task counts.
enum TargetType : int {
  kTargetLogins = 1,
  kTargetBattles = 2,
  kTargetKills = 3,
  kTargetDraws = 4,
  kTargetHeroUpgrades = 5,
  kTargetDailyGoods = 6,
  kTargetGearUpgrades = 7,
  kTargetPatrolClaims = 8,
  kTargetAdsWatched = 9,
  kTargetCoinPacks = 10,
  kTargetEnergyBuys = 11,
  kTargetBosses = 12,
  kTargetDrawsTotal = 19,
  kTargetChapter = 20,
  kTargetKillsTotal = 21,
  kTargetBossesTotal = 22,
  kTargetShopBuys = 24,
};

/// Empties the counters of a day, week or month that has passed, and fills today's shelf of goods.
void ApplyResets(Ledger& ledger);
/// The most energy that recovers by itself: more with the advanced month card.
int EnergyCap(const AccountState& state, std::int64_t nowMs);
/// Adds the energy recovered since the last recovery, one point a period, up to the cap.
void RecoverEnergy(Ledger& ledger);
bool MonthCardActive(std::int64_t endMs, std::int64_t nowMs);

/// Counts progress toward the day's, the week's and the lifetime missions, and the novice tasks while they run.
/// Target types from 19 on count totals and ignore the periods.
void Progress(Ledger& ledger, int targetType, int amount);
/// Sets a progress that is a level reached rather than a count (the chapter).
void ProgressAtLeast(Ledger& ledger, int targetType, int value);

}  // namespace server
