// Today's energy purchases still open to the player.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"

namespace game::account {

struct PurchaseEnergy {
  /// Left to pay by watching an advertisement.
  int watchAds = 0;
  /// Left to pay with gems.
  int currencyPay = 0;
  FIELDS(watchAds, currencyPay)
};

struct PurchaseEnergyBody {
  std::optional<PurchaseEnergy> purchaseEnergy;
  FIELDS(purchaseEnergy)
};

using PurchaseEnergyData = AnswerData<PurchaseEnergyBody>;

}  // namespace game::account
