// The shop's state for this account: chest keys, guarantee counters and what is left today of every box, coin
// offer and daily good. Lists are read by position.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

/// The draws left today of one card-draw box.
struct SupplyCrate {
  int totallyFree = 0;
  int watchAds = 0;
  /// Left to pay with gems; shown over "/999".
  int currencyPay = 0;
  FIELDS(totallyFree, watchAds, currencyPay)
};

/// The claims left today of one coin offer.
struct GoldPurchase {
  int totallyFree = 0;
  int watchAds = 0;
  FIELDS(totallyFree, watchAds)
};

/// One article of today's daily goods.
struct DailyGoods {
  /// Its `ProductId` in `static_product_data`: contents, price and currency.
  int productId = 0;
  int totallyFree = 0;
  int watchAds = 0;
  /// Left to pay in the article's own currency.
  int currencyPay = 0;
  FIELDS(productId, totallyFree, watchAds, currencyPay)
};

struct Store {
  /// Keys of the white chest held.
  int whiteSheepKey = 0;
  /// Keys of the black chest held.
  int blackSheepKey = 0;
  /// Carried, not read.
  std::int64_t freeWhiteSheepBox = 0;
  std::int64_t freeBlackSheepBox = 0;
  /// Draws counted toward each box's next guaranteed prize.
  int blackSheepGuarantee = 0;
  int supplyBoxGuarantee = 0;
  int whiteSheepGuarantee = 0;
  /// Box 1 (white chest), box 2 (black chest), box 3 (heroes).
  std::optional<std::vector<SupplyCrate>> supplyCrate;
  /// One per coin offer, in offer order.
  std::optional<std::vector<GoldPurchase>> goldPurchase;
  /// In shelf order; entry 0 is the gem good.
  std::optional<std::vector<DailyGoods>> dailyGoods;
  FIELDS(whiteSheepKey, blackSheepKey, freeWhiteSheepBox, freeBlackSheepBox, blackSheepGuarantee, supplyBoxGuarantee,
         whiteSheepGuarantee, supplyCrate, goldPurchase, dailyGoods)
};

struct StoreBody {
  std::optional<account::Store> store;
  FIELDS(store)
};

using StoreData = AnswerData<StoreBody>;

}  // namespace game::account
