// The lobby's features that open step by step, by their row of `static_system_unlock` (the row is also the id the
// server lists once the feature is open), and the account's list of open ones from the login.
#pragma once

#include <algorithm>
#include <vector>

#include "lobby/shell/cached_record.h"
#include "net/account/account_manager.h"

namespace game {

namespace SystemRow {
inline constexpr int kShop = 1, kBase = 2, kTalent = 3, kPatrol = 4, kDaily = 5, kGrowthFund = 6, kChallenge = 7,
                     kMission = 8, kEquip = 9, kHeroes = 10, kRookie = 11, kQuickPatrol = 12, kArtifact = 13,
                     kElite = 14, kDailyDeal = 16, kMonthCard = 17;
}  // namespace SystemRow

/// The ids the server has recorded as open, in its order; empty before the login.
inline const std::vector<int>& UnlockedSystems() {
  const account::LoginBody* body = Cached(AccountManager::Instance().LoginData);
  static const std::vector<int> kNone;
  return body && body->gameData ? Listed(body->gameData->systemUnlock) : kNone;
}

inline bool SystemUnlocked(int id) {
  const std::vector<int>& systems = UnlockedSystems();
  return std::find(systems.begin(), systems.end(), id) != systems.end();
}

}  // namespace game
