// Energy: what has recovered by now, and the day's purchases for gems or after an advertisement. The client adds
// the bought energy itself; the server books the same.
#include <nlohmann/json.hpp>

#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

enum PayType : int { kPayAds = 2, kPayGems = 4 };

// Rows of `static_config_value`, with what the client shows when one is missing.
constexpr int kConfigEnergyPerGemBuy = 12;
constexpr int kConfigEnergyPerAd = 13;
constexpr int kConfigGemPrice = 14;
constexpr int kConfigGemBuys = 15;
constexpr int kConfigAdBuys = 16;
constexpr int kDefaultEnergyPerGemBuy = 30;
constexpr int kDefaultEnergyPerAd = 10;
constexpr int kDefaultGemPrice = 50;
constexpr int kDefaultGemBuys = 3;
constexpr int kDefaultAdBuys = 2;

int GemBuys() { return Tables().Config(kConfigGemBuys, kDefaultGemBuys); }
int AdBuys() { return Tables().Config(kConfigAdBuys, kDefaultAdBuys); }

std::string RecoverEnergyAnswer(Ledger& ledger) {
  // The recovery itself ran before every request; this answers its result.
  return json{{"energyTimer", ledger.State().energyTimer}, {"energy", ledger.State().energy}}.dump();
}

std::string PurchaseEnergyData(Ledger& ledger) {
  const AccountState& state = ledger.State();
  return json{{"purchaseEnergy",
               {{"watchAds", std::max(0, AdBuys() - state.daily.Get("energyAds"))},
                {"currencyPay", std::max(0, GemBuys() - state.daily.Get("energyGems"))}}}}
      .dump();
}

std::string PurchaseEnergy(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int payType = ledger.Form().Int("payType", kPayAds, kPayGems);
  if (payType == kPayGems) {
    ledger.UseTry(state.daily, "energyGems", GemBuys());
    ledger.Charge(Currency::diamond, Tables().Config(kConfigGemPrice, kDefaultGemPrice), "energy bought");
    ledger.Credit(Currency::energy, Tables().Config(kConfigEnergyPerGemBuy, kDefaultEnergyPerGemBuy), "energy bought");
  } else if (payType == kPayAds) {
    ledger.UseTry(state.daily, "energyAds", AdBuys());
    ledger.Credit(Currency::energy, Tables().Config(kConfigEnergyPerAd, kDefaultEnergyPerAd),
                  "energy for an advertisement");
    Progress(ledger, kTargetAdsWatched, 1);
  } else {
    Refuse(kBadInput, "energy is bought with gems or an advertisement");
  }
  Progress(ledger, kTargetEnergyBuys, 1);
  return "{}";
}

}  // namespace

REGISTER_ENDPOINTS({.name = "recoverEnergy", .handler = OnAccount(&RecoverEnergyAnswer)},
                   {.name = "getPurchaseEnergyData", .handler = OnAccount(&PurchaseEnergyData)},
                   {.name = "purchaseEnergy", .handler = OnAccount(&PurchaseEnergy)});

}  // namespace server
