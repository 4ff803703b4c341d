/*
 * Turns a reward group id into table rows, and those rows into filled icons. FillIcons walks the
 * group through Rows, keeps the item rows and asks ShownAmount what number each icon prints.
 * Nothing is stored here, so a later call reads the tables again.
 */
#include "lobby/shop_tasks/sign_in/calendar_reward.h"

#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/rward_item.h"

namespace game::calendar_reward {
namespace {

/// Items that stand for minutes of patrol income.
constexpr int kPatrolCoins = 23;
constexpr int kPatrolExp = 24;
/// `UIConst::GetTimeNumber` kinds.
constexpr int kAsCoins = 1;
constexpr int kAsExp = 2;
/// "Day %s".
constexpr int kTextDay = 954;

}  // namespace

// An id that does not parse becomes 0, which is neither patrol item, so the row's plain amount is
// shown. For a patrol item the amount multiplies the item's own rate: 60 of item 23 gives 60 *
// PatrolGold to format as coins.
int ShownAmount(const Template::static_reward_data& row) {
  const int item = engine::TryParseInt(row.ItemId).value_or(0);
  if (item != kPatrolCoins && item != kPatrolExp) return row.ItemMaxNum;
  const Template::static_item_data& patrol = Template::static_item_data::Tables[item];
  return item == kPatrolCoins ? UIConst::GetTimeNumber(row.ItemMaxNum * patrol.PatrolGold, kAsCoins)
                              : UIConst::GetTimeNumber(row.ItemMaxNum * patrol.PatrolExp, kAsExp);
}

std::string DayTitle(int day) {
  return engine::Replace(MultilingualManager::GetValue(kTextDay).value_or(""), "%s", std::to_string(day));
}

std::vector<const Template::static_reward_data*> Rows(int group) {
  std::vector<const Template::static_reward_data*> rows;
  for (const int key : TabGet::Get_static_reward_data_ORDERIDs(group)) {
    rows.push_back(&Template::static_reward_data::Tables[key]);
  }
  return rows;
}

void FillIcons(int group, const std::vector<engine::Ref<RwardItem>>& icons) {
  std::size_t used = 0;
  for (const Template::static_reward_data* row : Rows(group)) {
    // Only item rows advance `used`, so skipped kinds leave no gap: hero, item, item fill icons 0
    // and 1. Items beyond the last icon are dropped.
    if (row->ItemType != kItemRow || used >= icons.size()) continue;
    RwardItem& icon = *icons[used++];
    icon.SetActive(true);
    icon.initData(engine::TryParseInt(row->ItemId).value_or(0), ShownAmount(*row), true);
  }
  for (; used < icons.size(); ++used) icons[used]->SetActive(false);
}

}  // namespace game::calendar_reward
