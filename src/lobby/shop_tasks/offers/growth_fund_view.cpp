#include "lobby/shop_tasks/offers/growth_fund_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/cached_record.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(GrowthFundView);

bool GrowthFundView::CanGetRewards() {
  const account::GrowthFundBody* body = Cached(AccountManager::Instance().GrowthFundData);
  if (!body || !body->growthFund) return false;
  const account::GrowthFund& fund = *body->growthFund;
  return AnyClaimable(fund.firstAward) || (PlayerData::IsLockGrowthFund2 && AnyClaimable(fund.secondAward)) ||
         (PlayerData::IsLockGrowthFund3 && AnyClaimable(fund.thirdAward));
}

}  // namespace game
