// Reverse lookups of the static tables: from column values to row keys, for readers that know a hero's text id,
// an item number or a level rather than a key. Each answers 0, or an empty list, when no row matches; 0 is never
// a key. They scan the keys 1, 2, 3... up to the row count, so a gap below it is an engine error.
#pragma once

#include <string_view>
#include <vector>

namespace game {

class TabGet {
 public:
  /// Text comparisons are exact: ordinal and case-sensitive.
  static int Get_static_language_list_ORDERID(std::string_view languageId);
  static int Get_static_artifact_data_ORDERID(std::string_view weaponId, int level);
  /// Any level.
  static int Get_static_artifact_data_ORDERID(std::string_view weaponId);
  /// The levels up to `nowLevel` that can be raised (their `UpgradeNum` is not empty), ascending.
  static std::vector<int> Get_static_artifact_data_ORDERIDS(std::string_view weaponId, int nowLevel);
  static int Get_static_character_attribute_ORDERID(std::string_view charId);
  static int Get_static_gear_data_ORDERID(std::string_view weaponId);
  /// The quality is matched against the column `CharacterId`, which holds it.
  static int Get_static_upgrade_data_ORDERID(int equipType, int qualityType);
  static std::vector<int> Get_static_reward_data_ORDERIDs(int rewardid);
  static int Get_static_award_level_ORDERID(int levelid, int boxId);
  /// Any sector.
  static int Get_static_award_level_ORDERID(int levelid);
  static int Get_static_item_data_ORDERID(int itemId);
  static int Get_static_combine_formula_ORDERID(int quality);
  static int Get_static_product_data_ORDERID(int productId);
  static int Get_static_fund_level_ORDERID(int level);
  static int Get_static_mission_data_ORDERID(int taskId);
  static int Get_static_checkin_cum_ORDERID(int day);
  static int Get_static_account_level_ORDERTD(int level);
  static int Get_static_buff_data_ORDERID(std::string_view weaponId);
  /// Only the star-1 row of a weapon counts.
  static int Get_static_Weapon_attribute_ORDERID(std::string_view weaponId);

  // The talent table holds general talents at keys 1 to 200 and the level bands of core talents at 241 to 261;
  // these read exactly those keys, whatever the row count.

  /// The general talents of an account level.
  static std::vector<int> Get_static_dna_data_ORDERIDS(int level);
  /// Keys 1 to 200 first, then 241 to 261.
  static int Get_static_dna_data_ORDERID(int evolveId);
  /// The row of the core-talent band that holds an account level: 241 up to its own level, else the last row
  /// whose level is reached while the next one's is not; 0 when there is none.
  static int DnaBandKey(int playerLevel);
  /// The `OrderId`s of the general talents of an account level, over all rows in file order.
  static std::vector<int> GeneralDnaOrderIds(int playerLevel);
};

}  // namespace game
