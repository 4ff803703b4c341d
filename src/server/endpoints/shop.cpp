// The shop's state and its goods: chest keys and the draws left of each box, the coin packs (hours of patrol
// coins), the daily goods, and the deal view's daily, weekly and monthly deals.
#include <nlohmann/json.hpp>

#include "server/account_call.h"
#include "server/account_rules.h"
#include "server/activity_boxes.h"
#include "server/answer_codes.h"
#include "server/answer_json.h"
#include "server/refusal.h"
#include "server/server_tables.h"

namespace server {
namespace {

using nlohmann::json;

enum PayType : int { kPayFree = 1, kPayAds = 2, kPayGems = 4 };
// `CostId` of a good: what its price is paid in.
enum CostCurrency : int { kCostGems = 2, kCostCoins = 3 };
enum ProductType : int { kDailyGoods = 1, kDeal = 3 };
// The values double as positions in the three lists of DailyDealData, less 1, so they must stay
// consecutive from 1.
enum DealPeriod : int { kDealDaily = 1, kDealWeekly = 2, kDealMonthly = 3 };
constexpr int kGoodsPerDay = 1;
constexpr int kMinutesPerHour = 60;

// Builds the counter name of one good and one way of paying: "goods", 12 and "Ads" give
// "goods12Ads". The listings read the same names that PayFor uses up, so a change of kind or
// suffix must be made on both sides, or the tries shown would no longer fall.
std::string Key(std::string_view kind, int id, std::string_view pay) { return fmt::format("{}{}{}", kind, id, pay); }

json SupplyCrates(const AccountState& state) {
  json boxes = json::array();
  for (const auto& box : Tables().drawboxData) {
    // Tries left are the table's allowance less those used today. The floor of 0 keeps the answer
    // from going negative if the allowance is smaller than the count already used.
    boxes.push_back({{"totallyFree", std::max(0, box.FreeTimes - state.daily.Get(Key("box", box.Id, "Free")))},
                     {"watchAds", std::max(0, box.FreeAdsTimes - state.daily.Get(Key("box", box.Id, "Ads")))},
                     {"currencyPay", 999}});
  }
  return boxes;
}

std::string StoreData(Ledger& ledger) {
  const AccountState& state = ledger.State();
  json gold = json::array();
  for (const auto& pack : Tables().goldPurchase) {
    gold.push_back({{"totallyFree", std::max(0, pack.FreeTimes - state.daily.Get(Key("gold", pack.GoldId, "Free")))},
                    {"watchAds", std::max(0, pack.FreeAdsTimes - state.daily.Get(Key("gold", pack.GoldId, "Ads")))}});
  }
  json goods = json::array();
  for (const int id : state.dailyGoods) {
    const auto* row = Tables().productData.Find(id);
    // A row whose ProductId matches takes precedence over what Find returned, and the last such
    // row wins.
    for (const auto& candidate : Tables().productData) {
      if (candidate.ProductId == id) row = &candidate;
    }
    // A shelf id without a row is left out, so one stale id does not fail the whole answer.
    if (!row) continue;
    // A good without a price shows no paid purchase, in line with PayFor, which refuses a price of
    // 0.
    goods.push_back(
        {{"productId", id},
         {"totallyFree", std::max(0, row->FreeTimes - state.daily.Get(Key("goods", id, "Free")))},
         {"watchAds", std::max(0, row->FreeAdsTimes - state.daily.Get(Key("goods", id, "Ads")))},
         {"currencyPay", row->CostNum > 0 ? std::max(0, kGoodsPerDay - state.daily.Get(Key("goods", id, "Pay"))) : 0}});
  }
  return json{{"store",
               {{"whiteSheepKey", state.whiteSheepKey},
                {"freeWhiteSheepBox", 0},
                {"blackSheepKey", state.blackSheepKey},
                {"freeBlackSheepBox", 0},
                {"blackSheepGuarantee", state.lifetime.Get("guarantee2")},
                {"supplyCrate", SupplyCrates(state)},
                {"goldPurchase", std::move(gold)},
                {"dailyGoods", std::move(goods)},
                {"supplyBoxGuarantee", state.lifetime.Get("guarantee3")},
                {"whiteSheepGuarantee", state.lifetime.Get("guarantee1")}}}}
      .dump();
}

// Callers get a reference and need no null check, because an unknown id ends in Refuse, which does
// not return. The first matching row wins.
const tpl::static_product_data& Product(int productId) {
  for (const auto& row : Tables().productData) {
    if (row.ProductId == productId) return row;
  }
  Refuse(kForeign, "there is no good {}", productId);
}

/// Takes a free, advertisement or paid try of a good, and its price for a paid one.
void PayFor(Ledger& ledger, Counts& counts, std::string_view kind, int id, int payType, int freeTimes, int adTimes,
            int paidTimes, Currency currency, int price) {
  // The caller picks the counts, and with them how long a used try lasts: daily for coin packs and
  // daily goods, the deal's own period for deals.
  if (payType == kPayFree) return ledger.UseTry(counts, Key(kind, id, "Free"), freeTimes);
  if (payType == kPayAds) {
    ledger.UseTry(counts, Key(kind, id, "Ads"), adTimes);
    // An advertisement try also moves the missions that count watched advertisements; free and
    // paid tries do not.
    return Progress(ledger, kTargetAdsWatched, 1);
  }
  // The callers' range check for 1 to 4 lets 3 through, and it is refused here. The test stands
  // before UseTry, so a way of paying that does not exist uses up no try.
  if (payType != kPayGems || price <= 0) Refuse(kBadInput, "that good is not sold that way");
  ledger.UseTry(counts, Key(kind, id, "Pay"), paidTimes);
  ledger.Charge(currency, price, kind);
}

std::string PurchaseGold(Ledger& ledger) {
  const int id = ledger.Form().Int("id", 1, 10'000);
  const int payType = ledger.Form().Int("payType", kPayFree, kPayGems);
  const auto* pack = Tables().goldPurchase.Find(id);
  // GoldId decides which pack is meant; the row from Find serves only when no GoldId matches.
  for (const auto& row : Tables().goldPurchase) {
    if (row.GoldId == id) pack = &row;
  }
  if (!pack) Refuse(kForeign, "there is no coin pack {}", id);
  // The paid limit of a million leaves gem purchases practically uncapped, while the free and
  // advertisement tries keep their limits from the table.
  PayFor(ledger, ledger.State().daily, "gold", id, payType, pack->FreeTimes, pack->FreeAdsTimes, 1'000'000,
         Currency::diamond, pack->Cost);
  // Hours of coins at the rate the shop shows for the chapter reached: the first sector's, not the patrol's.
  const tpl::static_award_level* rate = nullptr;
  // Takes the first row whose Level equals the account's, whereas the patrol takes the last row of
  // the highest level reached. No month card bonus is added either: 2 hours at 30 coins a minute
  // pay 2 * 60 * 30 = 3600.
  for (const auto& row : Tables().awardLevel) {
    if (row.Level == ledger.State().level && !rate) rate = &row;
  }
  Reward reward;
  if (rate) ledger.Grant(Currency::gold, pack->RewardHours * kMinutesPerHour * rate->GoldPerMin, reward, "coin pack");
  // A coin pack counts towards two kinds of mission, its own and shop purchases in general.
  Progress(ledger, kTargetCoinPacks, 1);
  Progress(ledger, kTargetShopBuys, 1);
  return RewardAnswer(reward);
}

std::string PurchaseDailyGoods(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 1'000'000);
  const int payType = ledger.Form().Int("payType", kPayFree, kPayGems);
  const auto& good = Product(id);
  // Both tests are needed: the type keeps deals out of this endpoint, and the shelf keeps out
  // daily goods that this account is not offered today.
  if (good.ProductType != kDailyGoods || std::ranges::find(state.dailyGoods, id) == state.dailyGoods.end()) {
    Refuse(kForeign, "the good {} is not on today's shelf", id);
  }
  // Only the coin CostId charges coins; every other value charges gems. The paid limit is the one
  // StoreData uses for its currencyPay.
  PayFor(ledger, state.daily, "goods", id, payType, good.FreeTimes, good.FreeAdsTimes, kGoodsPerDay,
         good.CostId == kCostCoins ? Currency::gold : Currency::diamond, good.CostNum);
  Reward reward;
  ledger.GrantGroup(good.Reward, reward, "daily goods");
  Progress(ledger, kTargetDailyGoods, 1);
  Progress(ledger, kTargetShopBuys, 1);
  return RewardAnswer(reward);
}

// Weekly and monthly deals draw on their own counts; any other period falls back to the daily
// ones. Listing and purchase both choose through here, so they agree on the tries left.
Counts& DealCounts(AccountState& state, int period) {
  return period == kDealWeekly ? state.weekly : period == kDealMonthly ? state.monthly : state.daily;
}

std::string DailyDealData(Ledger& ledger) {
  AccountState& state = ledger.State();
  json lists[3] = {json::array(), json::array(), json::array()};
  for (const auto& row : Tables().productData) {
    // Besides picking the deals, this guards the array index below, which is valid only for
    // subtypes 1 to 3. Deals whose chapter is not reached are listed too; PurchaseDeal is what
    // holds them back.
    if (row.ProductType != kDeal || row.ProductSubtype < kDealDaily || row.ProductSubtype > kDealMonthly) continue;
    const Counts& counts = DealCounts(state, row.ProductSubtype);
    lists[row.ProductSubtype - 1].push_back(
        {{"totallyFree", std::max(0, row.FreeTimes - counts.Get(Key("deal", row.ProductId, "Free")))},
         {"watchAds", std::max(0, row.FreeAdsTimes - counts.Get(Key("deal", row.ProductId, "Ads")))},
         {"currencyPay", 0}});
  }
  return json{{"DiscountsGiftPackage",
               {{"dailyGiftPackage", std::move(lists[0])},
                {"weeklyGiftPackage", std::move(lists[1])},
                {"monthlyGiftPackage", std::move(lists[2])},
                {"totalRechargeDay",
                 {{"active", ActivityPoints(state, kTrackDealDays)},
                  {"activeReward", ActivityBoxStates(state, kTrackDealDays)}}}}}}
      .dump();
}

std::string PurchaseDeal(Ledger& ledger) {
  AccountState& state = ledger.State();
  const int id = ledger.Form().Int("id", 1, 1'000'000);
  // Stops at advertisements, so PayFor never gets to its paid branch and the zero limit and price
  // passed below go unused.
  const int payType = ledger.Form().Int("payType", kPayFree, kPayAds);
  const auto& deal = Product(id);
  if (deal.ProductType != kDeal) Refuse(kForeign, "the good {} is no deal", id);
  // Not strict, unlike the novice events: a deal with UnlockChapter 5 can be taken at level 5.
  if (deal.UnlockChapter > state.level) Refuse(kNotReached, "the deal is not open yet");
  PayFor(ledger, DealCounts(state, deal.ProductSubtype), "deal", id, payType, deal.FreeTimes, deal.FreeAdsTimes, 0,
         Currency::diamond, 0);
  Reward reward;
  ledger.GrantGroup(deal.Reward, reward, "deal");
  return RewardAnswer(reward);
}

}  // namespace

REGISTER_ENDPOINTS({.name = "getStoreData", .handler = OnAccount(&StoreData)},
                   {.name = "purchaseGold", .handler = OnAccount(&PurchaseGold)},
                   {.name = "purchaseDailyGoods", .handler = OnAccount(&PurchaseDailyGoods)},
                   {.name = "getDiscountsGiftPackageData", .handler = OnAccount(&DailyDealData)},
                   {.name = "purchaseDiscountsGiftPackage", .handler = OnAccount(&PurchaseDeal)});

}  // namespace server
