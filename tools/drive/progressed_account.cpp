#include "drive/progressed_account.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "foundation/state/player_data.h"
#include "net/records/backpack.h"
#include "server/game_server.h"
#include "server/server_tables.h"

namespace drive {
namespace {

using nlohmann::json;

/// What a won chapter reports: a win by the last boss near the ninth minute, with the crowd a win kills.
constexpr int kWinSeconds = 540;
constexpr int kWinKills = 1500;
constexpr int kChests = 3;
using game::account::kBackpackEquipment;
using game::account::kBackpackHero;
using game::account::kBackpackInUse;
/// Draw boxes opened with a key, and the keys' item ids.
constexpr int kPayKey = 3;
constexpr int kWhiteKeyItem = 12;
constexpr int kBlackKeyItem = 13;
/// Merges of every hero copy and of every equipment copy.
constexpr int kMergeHeroes = 2;
constexpr int kMergeEquipment = 3;
/// More purchases than any account can afford; a guard against a loop that never ends.
constexpr int kMostPurchases = 10'000;

/// A plain client on the server's port that keeps the session of its login.
class Client {
 public:
  explicit Client(int port) : http("127.0.0.1", port) {}

  /// The answer's body; null when the server refused.
  json Post(const std::string& path, const httplib::Params& form) {
    httplib::Headers headers;
    if (!uid.empty()) headers = {{"uid", uid}, {"Cookie", "session=" + cookie}};
    const httplib::Result result = http.Post(path, headers, form);
    if (!result) return nullptr;
    json envelope = json::parse(result->body, nullptr, false);
    if (envelope.is_discarded() || envelope["header"]["code"] != server::kSuccessCode) return nullptr;
    if (const std::string set = result->get_header_value("Set-Cookie"); set.starts_with("session=")) {
      cookie = set.substr(8, set.find(';') - 8);
    }
    return envelope["body"];
  }
  bool Game(const std::string& endpoint, const httplib::Params& form) {
    return !Post("/game/" + endpoint, form).is_null();
  }
  /// The whole account as the game would load it.
  json Login() {
    json body = Post("/user/visitorLogin", {{"openId", kProgressedOpenId}});
    if (!body.is_null()) uid = std::to_string(body["user"]["id"].get<std::int64_t>());
    return body;
  }

 private:
  httplib::Client http;
  std::string uid;
  std::string cookie;
};

void WinChapters(Client& client, int chapter) {
  for (int level = 1; level < chapter; ++level) {
    const std::string number = std::to_string(level);
    client.Game("levelClearing", {{"gameType", "1"},
                                  {"level", number},
                                  {"result", "1"},
                                  {"survivalTime", std::to_string(kWinSeconds)},
                                  {"killMonster", std::to_string(kWinKills)},
                                  {"killBoss", "3"}});
    for (int chest = 1; chest <= kChests; ++chest) {
      client.Game("receiveLevelAward", {{"level", number}, {"boxIndex", std::to_string(chest)}});
    }
  }
}

/// The tutorials done and every lobby system shown, as a player this far has seen them.
void FinishTutorials(Client& client) {
  for (const auto& [guide, done] : game::PlayerData::NoviceGuide)
    client.Post("/user/noviceGuide", {{"guideId", guide}});
  for (const auto& row : server::Tables().systemUnlock)
    client.Game("unlockSystem", {{"id", std::to_string(row.SystemId)}});
}

/// Each account level reached pays its reward once it is asked for.
void ClaimLevels(Client& client) {
  const auto level = [&] { return client.Login()["gameData"]["lv"].get<int>(); };
  for (int before = -1, now = level(); now != before;) {
    client.Game("receiveLvReward", {});
    before = std::exchange(now, level());
  }
}

void DrawWithKeys(Client& client) {
  for (const auto& box : server::Tables().drawboxData) {
    if (box.CostKey != kWhiteKeyItem && box.CostKey != kBlackKeyItem) continue;
    while (client.Game("purchaseSupplyCrate",
                       {{"id", std::to_string(box.Id)}, {"payType", std::to_string(kPayKey)}, {"supplyType", "1"}})) {
    }
  }
}

/// The best piece of each slot: the highest quality, then the highest level.
void WearBest(Client& client) {
  const json backpack = client.Login()["gameData"]["backpack"];
  std::vector<const json*> best;
  for (const json& entry : backpack) {
    if (entry["type"] != kBackpackEquipment) continue;
    const auto same =
        std::ranges::find_if(best, [&](const json* held) { return (*held)["subtype"] == entry["subtype"]; });
    const auto rank = [](const json& piece) { return std::pair{piece["quality"].get<int>(), piece["lv"].get<int>()}; };
    if (same == best.end()) {
      best.push_back(&entry);
    } else if (rank(entry) > rank(**same)) {
      *same = &entry;
    }
  }
  for (const json* piece : best) {
    if ((*piece)["status"] != kBackpackInUse) {
      client.Game("updateGearStatus", {{"id", std::to_string((*piece)["id"].get<int>())}, {"gearStatus", "2"}});
    }
  }
}

/// The coins of the next step of a hero or a piece at `level`; none past the table.
std::optional<int> StepGold(bool hero, int level) {
  const auto find = [&](const auto& table) -> std::optional<int> {
    for (const auto& row : table) {
      if (row.Level == level) return row.Gold;
    }
    return std::nullopt;
  };
  return hero ? find(server::Tables().characterUpgrade) : find(server::Tables().gearPaper);
}

/// One purchase the player could make now: an upgrade of what is fielded or worn, or the next talent.
struct Purchase {
  int gold = 0;
  std::string endpoint;
  httplib::Params form;
};

std::vector<Purchase> Offers(const json& account) {
  std::vector<Purchase> offers;
  for (const json& entry : account["gameData"]["backpack"]) {
    const int type = entry["type"].get<int>();
    if ((type != kBackpackHero && type != kBackpackEquipment) || entry["status"] != kBackpackInUse) continue;
    if (const std::optional<int> gold = StepGold(type == kBackpackHero, entry["lv"].get<int>())) {
      offers.push_back({*gold, "itemUpgrade", {{"id", std::to_string(entry["id"].get<int>())}, {"upgradeType", "1"}}});
    }
  }
  const int general = account["gameData"]["talent"]["general"].get<int>();
  const int core = account["gameData"]["talent"]["core"].get<int>();
  bool generalOffered = false, coreOffered = false;
  for (const auto& talent : server::Tables().dnaData) {
    bool& offered = talent.Core ? coreOffered : generalOffered;
    if (offered || talent.EvolveId <= (talent.Core ? core : general)) continue;
    offered = true;
    offers.push_back({talent.Core ? 0 : talent.Gold, "unlockTalent", {{"id", std::to_string(talent.EvolveId)}}});
  }
  std::ranges::sort(offers, {}, &Purchase::gold);
  return offers;
}

/// Buys the cheapest affordable offer, again and again; the server refuses what is not affordable or not open.
void Spend(Client& client) {
  for (int bought = 0; bought < kMostPurchases; ++bought) {
    const std::vector<Purchase> offers = Offers(client.Login());
    const auto done =
        std::ranges::find_if(offers, [&](const Purchase& offer) { return client.Game(offer.endpoint, offer.form); });
    if (done == offers.end()) return;
  }
}

}  // namespace

std::optional<std::string> MakeProgressedAccount(const std::string& folder, int chapter) {
  std::string error;
  std::unique_ptr<server::GameServer> books =
      server::GameServer::Start({.dataFolder = folder, .port = 0, .newestVersion = HORDEFALL_VERSION}, error);
  if (!books) return error;
  if (chapter < 1 || !server::Tables().levelInfo.ContainsKey(chapter)) {
    return fmt::format("there is no chapter {}: the story has {}", chapter, server::Tables().levelInfo.Count());
  }
  Client client(books->Port());
  if (client.Login().is_null()) return "the server refused the login";
  FinishTutorials(client);
  WinChapters(client, chapter);
  ClaimLevels(client);
  DrawWithKeys(client);
  client.Game("complex", {{"complexType", std::to_string(kMergeHeroes)}});
  client.Game("complex", {{"complexType", std::to_string(kMergeEquipment)}});
  WearBest(client);
  Spend(client);
  if (client.Login()["gameData"]["level"] != chapter) return fmt::format("chapter {} did not open", chapter);
  return std::nullopt;
}

}  // namespace drive
