// The client-side model of the player's account: currencies, levels, the hero in use, props, guide progress, the
// hero's totals for the next battle, the owned items and the lobby's list cells. The account lives on the server;
// this is built once at start-up from its answers and patched in place afterwards. Most of it is class-wide; the
// one instance in `GameData` holds the item and cell lists.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "foundation/state/backpack_item_data.h"
#include "foundation/state/props_data.h"
#include "foundation/state/treasure.h"
#include "lobby/shell/item_data.h"
#include "net/records/backpack.h"
#include "net/records/reward.h"
#include "platform/analytics/analytics_sink.h"

namespace game {

class AchievementItem;
class EquipItem;
class MailItem;
class MainTalentItem;
class MissionItem;
class RoleItem;
class TalentItem;

using AnalysisParameters = platform::analytics::EventParameters;

class PlayerData {
 public:
  template <class Cell>
  using Cells = std::vector<engine::Ref<Cell>>;
  using Items = std::vector<std::shared_ptr<BackpackItemData>>;

  // Currencies, levels and progress; set at login.
  static inline int Coin = 0;
  /// Gems.
  static inline int Gem = 0;
  static inline int Energy = 0;
  static inline int PlayerLevel = 0;
  /// Experience within the level, and what the level needs.
  static inline int curExp = 0;
  static inline int totalExp = 0;
  /// 1 while the card is active; the advanced card also makes rewarded videos free.
  static inline int MonthCardLitter = 0;
  static inline int MonthCardPro = 0;
  static inline int NowSelectLevel = 1;
  /// The highest unlocked story level.
  static inline int LockLevelCount = 1;
  /// The story chapters; index = chapter - 1.
  static inline std::vector<ItemData> AllLevelMap;

  // The hero in use.
  static inline int NowUseRoleItemId = 0;
  static inline std::optional<std::string> NowUseRoleCharId;
  /// Set through `SetNowUseRoleItem`, so that a battle still knows the hero after the lobby has gone.
  static inline engine::Ref<RoleItem> NowUseRoleItem;
  /// The trial hero offered for the selected level, or none.
  static inline engine::Ref<RoleItem> TryRoleItem;

  static inline std::unique_ptr<game::PropsData> PropsData;

  static inline bool IsLockGrowthFund2 = false;
  static inline bool IsLockGrowthFund3 = false;
  /// Nothing reads it.
  static inline bool IsFristInit = true;
  static inline bool IsUnlockNewMap = false;
  static inline bool IsDoubleGet = false;
  static inline bool IsFristOpenPatrol = true;
  static inline bool IsFirstOpenNoviceTask = true;
  /// From the preference of that name when first read.
  static int& IsFirstOpenFirstPurchase();

  /// The artifacts in use; a second login would append them again.
  static inline std::vector<Treasure> NowUseTreasure;
  /// Guide name to 1 once finished, in the order of the guides.
  static inline engine::OrderedMap<std::string, int> NoviceGuide{
      {"guide_control", 0},   {"guide_character", 0}, {"guide_talent", 0},    {"guide_3pick1", 0},
      {"guide_1stdefeat", 0}, {"guide_patrol", 0},    {"guide_shop", 0},      {"guide_goldchallenge", 0},
      {"guide_1st5pick1", 0}, {"guide_2nd5pick1", 0}, {"guide_equipment", 0}, {"guide_artifact", 0}};
  /// The reporters' one parameter map, refilled by every report.
  static inline AnalysisParameters useDic;

  /// The totals of the hero in use for the next battle.
  static inline int HP = 260;
  static inline int ATK = 120;
  /// The worn gear ids joined by "_".
  static inline std::string NowEquipsList;

  static inline Cells<MailItem> ReadMail, UnReadMail, GotRewardMail;
  static inline Cells<MissionItem> DomeDaily, UnDomeDaily, GotDaily, DomeWeekly, UnDomeWeekly, GotWeekly;
  static inline Cells<AchievementItem> DomeAch, UnDomeAch, GotAch;

  /// Sums of the unlocked general talents.
  static inline int AttackAdd = 0;
  static inline int HpAdd = 0;
  static inline int BlockAdd = 0;
  static inline int HealAdd = 0;

  // Instance members.
  Cells<EquipItem> AllEquips;
  Items AllEquipItemDatas;
  Cells<RoleItem> AllRoles;
  Items AllRoleItemDatas;
  /// Every owned hero and equipment piece of the login answer, in server order.
  Items backpackItemDatas;
  Cells<MailItem> AllMail;
  /// 0 unread, 1 read, 2 reward taken: the class-wide lists themselves.
  std::map<int, Cells<MailItem>*> SortMail{{0, &UnReadMail}, {1, &ReadMail}, {2, &GotRewardMail}};
  /// Every mission row that registered itself, walked by the tab bar.
  Cells<MissionItem> AllTask;
  Cells<MissionItem> AllDaily, AllWeekly;
  /// 0 not done, 1 done, 2 reward taken.
  std::map<int, Cells<MissionItem>*> SortDaily{{0, &UnDomeDaily}, {1, &DomeDaily}, {2, &GotDaily}};
  std::map<int, Cells<MissionItem>*> SortWeekly{{0, &UnDomeWeekly}, {1, &DomeWeekly}, {2, &GotWeekly}};
  Cells<AchievementItem> AllAch;
  std::map<int, Cells<AchievementItem>*> SortAch{{0, &UnDomeAch}, {1, &DomeAch}, {2, &GotAch}};
  Cells<TalentItem> AllTalents;
  Cells<MainTalentItem> AllMainTalents, AllMainTalentsLine;

  /// Builds the account from the kept server answers; an answer not there counts as empty.
  void InitPlayerData();
  /// The hero in use and what the battle reports of it.
  static void SetNowUseRoleItem(engine::Ref<RoleItem> cell);

  // Attribute totals and talents.
  /// Recomputes `HP`, `ATK` and the battle's skill list from the hero, the worn gear and the talents.
  static void UpdataAttributeData();
  static void WeaponSkillAttribute();
  static void InitTalentData();
  /// 9999, 12.3k, 9999+.
  static std::string GetValueShowText(int value);
  std::shared_ptr<BackpackItemData> GetBackpackItem(int itemId) const;
  /// Nothing calls it.
  engine::Ref<EquipItem> GetEquipItem(int itemId) const;
  void ClearMail();
  /// Empties the mission and achievement lists; of `AllTask` only the rows that have gone.
  void Clear();
  void TalentClear();

  // Analytics of resources.
  static void UseGetGameCoin(std::string_view eventName, std::string_view useType, std::string_view method,
                             std::string_view item_id, std::string_view res_num, std::string_view res_left);
  static void UseGetProps(std::string_view eventName, std::string_view item_type, std::string_view item_id,
                          std::string_view item_quality, std::string_view num, std::string_view after_num,
                          std::string_view reason);
  static void AnalysisGet(const account::Reward& reward, int tabId);
  static void AnalysisGet(const std::vector<account::Backpack>* backpack, int tabId);
  /// "C005_Epic_1_12": the hero in use, its quality and level.
  static std::string NowRoleList();

 private:
  void InitAllItemDatas(const std::vector<account::Backpack>& backpack);
  static void ReportEntry(const account::Backpack& entry, int reason);
  static void RememberRole(const RoleItem& cell);
};

}  // namespace game
