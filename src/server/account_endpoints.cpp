// The endpoints of the account's identity: the version check before anything else, and the visitor login that
// makes the account on first use and hands out the session cookie.
#include <nlohmann/json.hpp>

#include "server/account_rules.h"
#include "server/accounts.h"
#include "server/answer_json.h"
#include "server/endpoint.h"
#include "server/starting_account.h"

namespace server {
namespace {

using nlohmann::json;

// Open ids are device identifiers; anything longer is no open id.
constexpr std::size_t kMaxOpenId = 128;

std::string CheckVersion(Call& call) {
  // Sent by every client, needed by none of the answer.
  call.form.Text("openId", kMaxOpenId);
  return json{{"version",
               {{"newestVersion", call.settings.newestVersion},
                {"versionType", call.settings.versionType},
                {"versionDesc", call.settings.versionDesc}}}}
      .dump();
}

/// The login answer: everything the client builds its player from. Only the whole items and stocks go in the
/// backpack; every unlocked level has its record, played or not.
json LoginAnswer(std::int64_t uid, const std::string& openId, const AccountState& state) {
  json levels = json::array();
  for (const LevelData& level : state.levelData) levels.push_back(ToJson(level));
  json backpack = json::array();
  for (const Backpack& entry : state.backpack) backpack.push_back(ToJson(entry));
  return {
      {"wallet",
       {{"curGold", state.gold},
        {"curDiamond", state.diamond},
        {"curEnergy", state.energy},
        {"energyTimer", state.energyTimer}}},
      {"gameData",
       {{"lv", state.lv},
        {"exp", state.exp},
        {"level", state.level},
        {"levelData", std::move(levels)},
        {"patrol", 0},
        {"backpack", std::move(backpack)},
        {"talent", {{"general", state.talentGeneral}, {"core", state.talentCore}, {"gene", state.gene}}},
        {"resurrection", state.resurrection},
        {"systemUnlock", state.systemUnlock}}},
      {"user",
       {{"id", uid},
        {"nickName", ""},
        {"openId", openId},
        {"account", ""},
        {"noviceGuide", state.noviceGuide},
        {"noviceSignIn", state.noviceSignIn},
        {"novice7Task", state.novice7Task},
        {"firstRecharge", state.firstRecharge}}},
  };
}

std::string VisitorLogin(Call& call) {
  const std::string& openId = call.form.Text("openId", kMaxOpenId);
  call.uid = FindOrCreateAccount(call.transaction, openId, call.nowMs);
  call.cookie = NewSessionCookie(call.transaction, call.uid);
  std::optional<AccountState> state = LoadAccount(call.transaction, call.uid);
  const bool fresh = !state;
  if (fresh) state.emplace();
  Ledger ledger(call, *state);
  if (fresh) {
    if (!call.settings.veteranOpenId.empty() && openId == call.settings.veteranOpenId) {
      MakeVeteranAccount(ledger);
    } else {
      MakeStartingAccount(ledger, call.settings.perks);
    }
  }
  ApplyResets(ledger);
  RecoverEnergy(ledger);
  // One login a day counts toward the login missions.
  if (state->daily.Get("loggedIn") == 0) {
    state->daily.Set("loggedIn", 1);
    Progress(ledger, kTargetLogins, 1);
  }
  SaveAccount(call.transaction, call.uid, *state);
  return LoginAnswer(call.uid, openId, *state).dump();
}

}  // namespace

REGISTER_ENDPOINTS({.name = "checkVersion", .route = Route::game, .needsLogin = false, .handler = &CheckVersion},
                   {.name = "visitorLogin", .route = Route::user, .needsLogin = false, .handler = &VisitorLogin});

}  // namespace server
