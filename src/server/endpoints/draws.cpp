// Card draws of the shop's three boxes: free, after an advertisement, with the box's key or with gems (ten at
// once only with gems). Each box counts its draws toward a guaranteed prize, which takes the place of a draw.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

enum PayType : int { kPayFree = 1, kPayAds = 2, kPayKey = 3, kPayGems = 4 };
constexpr int kWhiteKeyItem = 12;
constexpr int kBlackKeyItem = 13;
// A box is drawn once or ten times at once; the form names the ten by its second supply type.
constexpr int kTenDrawsType = 2;
constexpr int kTenDraws = 10;

std::string PurchaseSupplyCrate(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 100);
  const int payType = ledger.Form().Int("payType", kPayFree, kPayGems);
  const int draws = ledger.Form().Int("supplyType", 1, kTenDrawsType) == kTenDrawsType ? kTenDraws : 1;
  const tpl::static_drawbox_data* box = nullptr;
  for (const auto& row : Tables().drawboxData) {
    if (row.Id == id) box = &row;
  }
  if (!box) Refuse(kForeign, "there is no draw box {}", id);
  if (draws == kTenDraws && payType != kPayGems) Refuse(kBadInput, "ten draws are paid with gems");
  const std::string prefix = "box" + std::to_string(id);
  if (payType == kPayFree) ledger.UseTry(state.daily, prefix + "Free", box->FreeTimes);
  if (payType == kPayAds) {
    ledger.UseTry(state.daily, prefix + "Ads", box->FreeAdsTimes);
    Progress(ledger, kTargetAdsWatched, 1);
  }
  if (payType == kPayKey) {
    if (box->CostKey == kWhiteKeyItem)
      ledger.Charge(Currency::whiteSheepKey, 1, "draw");
    else if (box->CostKey == kBlackKeyItem)
      ledger.Charge(Currency::blackSheepKey, 1, "draw");
    else
      Refuse(kBadInput, "the box {} takes no key", id);
  }
  if (payType == kPayGems) {
    const int price = draws == kTenDraws ? box->TenCostNum : box->OneCostNum;
    if (price <= 0) Refuse(kBadInput, "the box {} is not sold for gems", id);
    ledger.Charge(Currency::diamond, price, "draw");
  }
  Reward reward;
  const std::string guarantee = "guarantee" + std::to_string(id);
  // The shop tutorial's key draw brings a piece of gear, which the gear tutorial then walks through.
  const bool guided =
      payType == kPayKey && std::ranges::find(state.noviceGuide, "guide_shop") == state.noviceGuide.end();
  for (int draw = 0; draw < draws; ++draw) {
    if (guided) {
      ledger.GrantGroup(box->GuaranteesReward, reward, "guided draw");
    } else if (box->GuaranteesTimes > 0 && state.lifetime.Add(guarantee, 1) >= box->GuaranteesTimes) {
      state.lifetime.Set(guarantee, 0);
      ledger.GrantGroup(box->GuaranteesReward, reward, "guaranteed draw");
    } else {
      ledger.GrantGroup(box->Reward, reward, "draw");
    }
    state.lifetime.Add("draws", 1);
  }
  Progress(ledger, kTargetDraws, draws);
  Progress(ledger, kTargetDrawsTotal, draws);
  Progress(ledger, kTargetShopBuys, 1);
  return json{{"reward", ToJson(reward)}, {"supplyCrateGuarantee", state.lifetime.Get(guarantee)}}.dump();
}

}  // namespace

REGISTER_ENDPOINTS({.name = "purchaseSupplyCrate", .handler = OnAccount(&PurchaseSupplyCrate)});

}  // namespace server
