// The battle's two card pools: the level-up candidates and the reward wheel's pool, rebuilt from the hero's lists
// and the player's loadout at every battle start, and pruned as weapons and buffs fill up or reach their top level.
//
// The pools hold copies of the hero's records. Nothing reads a pooled level of a weapon or buff the hero holds (the
// cards and the wheel read the hero's lists), so a copy behaves as a shared record would, and one pick can never
// raise a weapon twice.
#pragma once

#include <string_view>
#include <vector>

#include "battle/ui/lvup_item.h"

namespace game {

class CardPoolData {
 public:
  /// The reward wheel's pool: held weapons below level 6 and held buffs below level 5.
  static inline std::vector<LvupItem> RewardList;
  /// The level-up candidates: the hero's weapon and the loadout's weapons and buffs, held or not yet.
  static inline std::vector<LvupItem> LvupList;

  /// Add to both pools what the hero holds and the loadout offers; does not empty them first.
  static void InitList();
  static void ClearList();
  /// Type 0 both pools, 1 the wheel's, 2 the level-up candidates; any other type nothing.
  static void Add(int type, const LvupItem& item);
  /// `Add` for each of `types` when given (then `type` is ignored), else for `type`.
  static void AddCard(int type, const LvupItem& item, const std::vector<int>* types = nullptr);
  static void AddCards(int type, const std::vector<LvupItem>& items, const std::vector<int>* types = nullptr);
  /// Kind 0: the weapon offers the hero does not hold leave the candidates; kind 1 the same for buffs.
  static void RemoveWhenFull(int kind);
  /// The first record of that id leaves each pool.
  static void RemoveFullLv(std::string_view itemId);
};

}  // namespace game
