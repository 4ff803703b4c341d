/*
 * Turns column values into row keys, mostly through file-level indexes over one column or a pair,
 * each built with a lambda that picks the value from a row. A lookup asks its index for the
 * matching keys, then takes the first, filters them by a second column read back from the table,
 * or hands the whole list out. The talent lookups use no index: they read fixed key ranges or walk
 * the whole table. Single-key lookups answer 0 for no match, which works because 0 is never a key.
 */
#include "foundation/tables/tab_get.h"

#include <string>
#include <utility>

#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_checkin_cum.h"
#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_fund_level.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/column_index.h"

namespace game {
namespace {

using namespace Template;

// Both ends of each range are inclusive. Keys 201 to 240 lie between the ranges and are read by
// none of the lookups that go by key.
constexpr int kLastGeneralDna = 200;
constexpr int kFirstDnaBand = 241;
constexpr int kLastDnaBand = 261;

// Several matches are no error: the first key in the list wins. The empty check must stay, since
// front() on an empty vector is undefined.
int First(const std::vector<int>& keys) { return keys.empty() ? 0 : keys.front(); }

/// The first of `keys` whose row passes `test`.
template <class Table, class Test>
int FirstWhere(const std::vector<int>& keys, Test test) {
  // The list carries keys and not rows, so each row is fetched from the table for the test, and
  // the search stops at the first that passes.
  for (int key : keys) {
    if (test(Table::Tables[key])) return key;
  }
  return 0;
}

// One index a column. Texts are probed by any text, without a copy.
ColumnIndex<static_language_list, std::string> languageIds([](const auto& row) { return row.LanguageId; });
ColumnIndex<static_artifact_data, std::string> artifactIds([](const auto& row) { return row.Id; });
ColumnIndex<static_character_attribute, std::string> characterIds([](const auto& row) { return row.CharacterId; });
ColumnIndex<static_gear_data, std::string> gearIds([](const auto& row) { return row.WeaponId; });
// Both columns form one key, so a row matches only when the two agree together. The order inside
// the pair is part of the contract with the lookup.
ColumnIndex<static_upgrade_data, std::pair<int, int>> upgradeSlots([](const auto& row) {
  return std::pair{row.Code, row.CharacterId};
});
ColumnIndex<static_reward_data, int> rewardGroups([](const auto& row) { return row.RewardId; });
ColumnIndex<static_award_level, int> awardLevels([](const auto& row) { return row.Level; });
ColumnIndex<static_item_data, int> itemIds([](const auto& row) { return row.ItemId; });
ColumnIndex<static_combine_formula, int> combineQualities([](const auto& row) { return row.QualityId; });
ColumnIndex<static_product_data, int> productIds([](const auto& row) { return row.ProductId; });
ColumnIndex<static_fund_level, int> fundLevels([](const auto& row) { return row.Level; });
ColumnIndex<static_mission_data, int> taskIds([](const auto& row) { return row.TaskId; });
ColumnIndex<static_checkin_cum, int> checkinDays([](const auto& row) { return row.Day; });
ColumnIndex<static_account_level, int> accountLevels([](const auto& row) { return row.AccountLv; });
ColumnIndex<static_buff_data, std::string> buffIds([](const auto& row) { return row.WeaponId; });
ColumnIndex<static_weapon_attribute, std::string> weaponIds([](const auto& row) { return row.WeaponId; });

}  // namespace

int TabGet::Get_static_language_list_ORDERID(std::string_view languageId) {
  return First(languageIds.Keys(languageId));
}

int TabGet::Get_static_artifact_data_ORDERID(std::string_view weaponId, int level) {
  // The index narrows the search to the rows of one id, and the level then picks among them. A
  // known id with no row at that level gives 0, the same as an unknown id.
  return FirstWhere<static_artifact_data>(artifactIds.Keys(weaponId),
                                          [level](const auto& row) { return row.Level == level; });
}

int TabGet::Get_static_artifact_data_ORDERID(std::string_view weaponId) { return First(artifactIds.Keys(weaponId)); }

std::vector<int> TabGet::Get_static_artifact_data_ORDERIDS(std::string_view weaponId, int nowLevel) {
  std::vector<int> keys;
  for (int key : artifactIds.Keys(weaponId)) {
    const static_artifact_data& row = static_artifact_data::Tables[key];
    // Both tests must hold. With `nowLevel` 3 and rows at levels 1 to 4, of which level 3 has an
    // empty `UpgradeNum`, the keys of levels 1 and 2 are returned.
    if (row.Level <= nowLevel && !row.UpgradeNum.empty()) keys.push_back(key);
  }
  return keys;
}

int TabGet::Get_static_character_attribute_ORDERID(std::string_view charId) { return First(characterIds.Keys(charId)); }

int TabGet::Get_static_gear_data_ORDERID(std::string_view weaponId) { return First(gearIds.Keys(weaponId)); }

int TabGet::Get_static_upgrade_data_ORDERID(int equipType, int qualityType) {
  // Code first, then the quality, as in the index. Both are ints, so swapping them would still
  // compile and look up the wrong rows.
  return First(upgradeSlots.Keys(std::pair{equipType, qualityType}));
}

// Returned by value, so the caller owns its list and may change it without touching the index.
std::vector<int> TabGet::Get_static_reward_data_ORDERIDs(int rewardid) { return rewardGroups.Keys(rewardid); }

int TabGet::Get_static_award_level_ORDERID(int levelid, int boxId) {
  return FirstWhere<static_award_level>(awardLevels.Keys(levelid),
                                        [boxId](const auto& row) { return row.Sector == boxId; });
}

int TabGet::Get_static_award_level_ORDERID(int levelid) { return First(awardLevels.Keys(levelid)); }

int TabGet::Get_static_item_data_ORDERID(int itemId) { return First(itemIds.Keys(itemId)); }

int TabGet::Get_static_combine_formula_ORDERID(int quality) { return First(combineQualities.Keys(quality)); }

int TabGet::Get_static_product_data_ORDERID(int productId) { return First(productIds.Keys(productId)); }

int TabGet::Get_static_fund_level_ORDERID(int level) { return First(fundLevels.Keys(level)); }

int TabGet::Get_static_mission_data_ORDERID(int taskId) { return First(taskIds.Keys(taskId)); }

int TabGet::Get_static_checkin_cum_ORDERID(int day) { return First(checkinDays.Keys(day)); }

int TabGet::Get_static_account_level_ORDERTD(int level) { return First(accountLevels.Keys(level)); }

int TabGet::Get_static_buff_data_ORDERID(std::string_view weaponId) { return First(buffIds.Keys(weaponId)); }

int TabGet::Get_static_Weapon_attribute_ORDERID(std::string_view weaponId) {
  // A weapon that has rows, but none with star 1, gives 0 just like an unknown weapon.
  return FirstWhere<static_weapon_attribute>(weaponIds.Keys(weaponId), [](const auto& row) { return row.Star == 1; });
}

// Collects keys, where GeneralDnaOrderIds collects the `OrderId` column over all rows. A row with
// `Core` 0 beyond key 200 can therefore appear there but not here.
std::vector<int> TabGet::Get_static_dna_data_ORDERIDS(int level) {
  std::vector<int> keys;
  for (int key = 1; key <= kLastGeneralDna; ++key) {
    const static_dna_data& row = static_dna_data::Tables[key];
    if (row.PlayerLevel == level && row.Core == 0) keys.push_back(key);
  }
  return keys;
}

int TabGet::Get_static_dna_data_ORDERID(int evolveId) {
  const auto isEvolve = [evolveId](int key) { return static_dna_data::Tables[key].EvolveId == evolveId; };
  // The general range has priority: an `EvolveId` held by both key 7 and key 250 gives 7. One held
  // only by key 220 gives 0, as neither loop reads it.
  for (int key = 1; key <= kLastGeneralDna; ++key) {
    if (isEvolve(key)) return key;
  }
  for (int key = kFirstDnaBand; key <= kLastDnaBand; ++key) {
    if (isEvolve(key)) return key;
  }
  return 0;
}

int TabGet::DnaBandKey(int playerLevel) {
  const auto levelOf = [](int key) { return static_dna_data::Tables[key].PlayerLevel; };
  // Levels up to and including that of the first band belong to it. If key 241 has level 30,
  // account level 12 gives 241, which the loop below could not find because no band level is
  // reached yet.
  if (levelOf(kFirstDnaBand) >= playerLevel) return kFirstDnaBand;
  // Stops before the last key because each step also reads `key + 1`; key 261 serves only as the
  // upper neighbour of 260. The strict test on the neighbour settles equal levels: with levels 10,
  // 10 and 20 and account level 10, the first row fails because 10 is not above 10, and the second
  // is returned.
  for (int key = kFirstDnaBand; key < kLastDnaBand; ++key) {
    if (levelOf(key) <= playerLevel && levelOf(key + 1) > playerLevel) return key;
  }
  return 0;
}

std::vector<int> TabGet::GeneralDnaOrderIds(int playerLevel) {
  std::vector<int> ids;
  for (const static_dna_data& row : static_dna_data::Tables) {
    // Takes the row's `OrderId` column and not its position, and applies no key limit.
    if (row.Core == 0 && row.PlayerLevel == playerLevel) ids.push_back(row.OrderId);
  }
  return ids;
}

}  // namespace game
