#include "lobby/shop_tasks/offers/monthly_cards_view.h"

#include "engine/scene/behaviour_type.h"
#include "engine/ui/button.h"
#include "lobby/shell/cached_record.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(MonthlyCardsView);

bool MonthlyCardsView::HasDailyReward() {
  const account::MonthCardBody* body = Cached(AccountManager::Instance().MonthCardData);
  if (!body || !body->monthCard) return false;
  const account::MonthCard& card = *body->monthCard;
  return (card.monthCardLitter == 1 && card.litterDailyAward == 0) ||
         (card.monthCardPro == 1 && card.proDailyAward == 0);
}

}  // namespace game
