// Start-up's event tracking, the lobby systems unlocked, the tutorial guides' reports and the account level-up
// reward, which the client asks for once per level it has reached by itself.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxGuideName = 64;
// A tutorial's pick of a hero or an equipment piece comes at the excellent quality.
constexpr int kPickQuality = 30;
// The patrol guide's coins and experience, which the client credits itself.
constexpr const char* kPatrolGuide = "guide_patrol";
constexpr int kPatrolGuideGold = 2500;
constexpr int kPatrolGuideExp = 1000;

std::string EventTracking(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int newAccount = std::exchange(state.registerPending, 0);
  return json{{"levelInt", state.levelInt}, {"register", newAccount}}.dump();
}

std::string UnlockSystem(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 10'000);
  const bool known = std::ranges::any_of(Tables().systemUnlock, [&](const auto& row) { return row.SystemId == id; });
  if (!known) Refuse(kForeign, "there is no system {}", id);
  // A repeat is accepted: the client reports what it has already shown.
  if (std::ranges::find(state.systemUnlock, id) == state.systemUnlock.end()) state.systemUnlock.push_back(id);
  return "{}";
}

std::string NoviceGuide(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::string guide = ledger.Form().Text("guideId", kMaxGuideName);
  if (std::ranges::find(state.noviceGuide, guide) == state.noviceGuide.end()) {
    state.noviceGuide.push_back(guide);
    if (guide == kPatrolGuide) {
      ledger.Credit(Currency::gold, kPatrolGuideGold, "patrol guide");
      ledger.Credit(Currency::exp, kPatrolGuideExp, "patrol guide");
    }
  }
  return RewardAnswer({});
}

std::string GuideReward(Ledger& ledger) {
  AccountState& state = ledger.State();
  const std::string guide = ledger.Form().Text("guideId", kMaxGuideName);
  const std::string& item = ledger.Form().Text("id", kMaxGuideName);
  Reward reward;
  // One pick per guide; a repeat is answered without a second item.
  if (state.lifetime.Get("pick:" + guide) == 0) {
    state.lifetime.Set("pick:" + guide, 1);
    const bool hero =
        std::ranges::any_of(Tables().characterAttribute, [&](const auto& row) { return row.CharacterId == item; });
    const bool gear = std::ranges::any_of(Tables().gearData, [&](const auto& row) { return row.WeaponId == item; });
    if (!hero && !gear) Refuse(kForeign, "the pick {} is no hero or equipment", item);
    ledger.GrantItem(hero ? kRewardHero : kRewardEquipment, item, kPickQuality, 1, reward, "guide pick", kNoStocks);
  }
  return RewardAnswer(reward);
}

std::string ReceiveLvReward(Ledger& ledger) {
  AccountState& state = ledger.State();
  Reward reward;
  const auto* row = Tables().accountLevel.Find(state.lv);
  // The client levels up by the same table; without the experience nothing is paid, and nothing is refused.
  if (row && state.exp >= row->AccountExp) {
    state.exp -= row->AccountExp;
    ++state.lv;
    state.lvRewarded = state.lv;
    ledger.GrantGroup(row->Reward, reward, "account level");
  }
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getEventTrackingData", .handler = OnAccount(&EventTracking)},
                   {.name = "unlockSystem", .handler = OnAccount(&UnlockSystem)},
                   {.name = "noviceGuide", .route = Route::user, .handler = OnAccount(&NoviceGuide)},
                   {.name = "guideReward", .route = Route::user, .handler = OnAccount(&GuideReward)},
                   {.name = "receiveLvReward", .handler = OnAccount(&ReceiveLvReward)});

}  // namespace server
