// The endpoints of the account's identity: the version check before anything else, and the visitor login that
// makes the account on first use and hands out the session cookie.
#include <nlohmann/json.hpp>

#include "server/accounts.h"
#include "server/endpoint.h"

namespace server {
namespace {

using nlohmann::json;

// Open ids are device identifiers; anything longer is no open id.
constexpr std::size_t kMaxOpenId = 128;
constexpr int kStartingEnergy = 30;

std::string CheckVersion(Call& call) {
  // Sent by every client, needed by none of the answer.
  call.form.Text("openId", kMaxOpenId);
  return json{{"version",
               {{"newestVersion", call.settings.newestVersion},
                {"versionType", call.settings.versionType},
                {"versionDesc", call.settings.versionDesc}}}}
      .dump();
}

/// The login answer of an account as it starts. The game's areas answer their own parts from what they keep.
json StartingAccount(std::int64_t uid, const std::string& openId, std::int64_t nowMs) {
  const json firstLevel = {{"level", 1}, {"gameResult", 0}, {"survivalTime", 0}, {"box", "[0,0,0]"}};
  return {
      {"wallet", {{"curGold", 0}, {"curDiamond", 0}, {"curEnergy", kStartingEnergy}, {"energyTimer", nowMs}}},
      {"gameData",
       {{"lv", 1},
        {"exp", 0},
        {"level", 1},
        {"levelData", json::array({firstLevel})},
        {"patrol", 0},
        {"backpack", json::array()},
        {"talent", {{"general", 0}, {"core", 0}, {"gene", 0}}},
        {"resurrection", 0},
        {"systemUnlock", json::array()}}},
      {"user",
       {{"id", uid},
        {"nickName", ""},
        {"openId", openId},
        {"account", ""},
        {"noviceGuide", json::array()},
        {"noviceSignIn", 0},
        {"novice7Task", 0},
        {"firstRecharge", 0}}},
  };
}

std::string VisitorLogin(Call& call) {
  const std::string& openId = call.form.Text("openId", kMaxOpenId);
  const std::int64_t uid = FindOrCreateAccount(call.transaction, openId, call.nowMs);
  call.cookie = NewSessionCookie(call.transaction, uid);
  return StartingAccount(uid, openId, call.nowMs).dump();
}

}  // namespace

REGISTER_ENDPOINTS({.name = "checkVersion", .route = Route::game, .needsLogin = false, .handler = &CheckVersion},
                   {.name = "visitorLogin", .route = Route::user, .needsLogin = false, .handler = &VisitorLogin});

}  // namespace server
