/*
 * Copies the hero's records and the player's chosen treasures into two static lists, and takes
 * them out again by id. Insertions append without looking for duplicates, and the lists outlive a
 * battle, so ClearList has to run before InitList fills them for the next one.
 */
#include "battle/ui/card_pool_data.h"

#include <algorithm>

#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_look.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

using card_look::kMostHeld;

/// The loadout's pieces of one kind: a held one enters as the hero's record while below its top level, one not
/// held as an offer at level 0 while the hero still has room.
void AddLoadout(char kind, const std::vector<LvupItem>& held, int topLevel) {
  for (const Treasure& treasure : PlayerData::NowUseTreasure) {
    if (!treasure.CharId.starts_with(kind)) continue;
    bool holds = false;
    for (const LvupItem& item : held) {
      if (item.WeaponID != treasure.CharId) continue;
      holds = true;
      if (item.Lv != topLevel) CardPoolData::LvupList.push_back(item);
    }
    // With five pieces held, an unheld treasure still enters at level 0; with six held it is left
    // out, since it could never be taken.
    if (!holds && static_cast<int>(held.size()) != kMostHeld) {
      CardPoolData::LvupList.emplace_back(treasure.CharId, 0, 0);
    }
  }
}

}  // namespace

void CardPoolData::InitList() {
  // Gives both references something lasting to bind to when there is no hero manager. The loops
  // over held pieces then do nothing, and AddLoadout offers each matching treasure at level 0.
  static const std::vector<LvupItem> kNone;
  const auto& weapons = HeroManager::Instance ? HeroManager::Instance->HeroWeapons : kNone;
  const auto& buffs = HeroManager::Instance ? HeroManager::Instance->HeroBuffs : kNone;
  for (const LvupItem& weapon : weapons) {
    if (weapon.Lv != card_look::kTopWeaponLevel) RewardList.push_back(weapon);
  }
  for (const LvupItem& buff : buffs) {
    if (buff.Lv != card_look::kTopBuffLevel) RewardList.push_back(buff);
  }
  // The hero's own weapon needs this separate pass because AddLoadout is called for the kinds W
  // and F only.
  for (const LvupItem& weapon : weapons) {
    if (weapon.WeaponID.starts_with('J') && weapon.Lv != card_look::kTopWeaponLevel) {
      LvupList.emplace_back(weapon.WeaponID, weapon.Lv, 0);
    }
  }
  AddLoadout('W', weapons, card_look::kTopWeaponLevel);
  AddLoadout('F', buffs, card_look::kTopBuffLevel);
}

void CardPoolData::ClearList() {
  RewardList.clear();
  LvupList.clear();
}

void CardPoolData::Add(int type, const LvupItem& item) {
  if (type == 0 || type == 1) RewardList.push_back(item);
  if (type == 0 || type == 2) LvupList.push_back(item);
}

void CardPoolData::AddCard(int type, const LvupItem& item, const std::vector<int>* types) {
  if (!types) return Add(type, item);
  for (const int t : *types) Add(t, item);
}

void CardPoolData::AddCards(int type, const std::vector<LvupItem>& items, const std::vector<int>* types) {
  if (!types) {
    for (const LvupItem& item : items) Add(type, item);
    return;
  }
  // A 0 in the list already covers both pools, so types {0, 1} put each item into the wheel's pool
  // twice and into the candidates once.
  for (const int t : *types) {
    for (const LvupItem& item : items) Add(t, item);
  }
}

// Does not count what the hero holds: the caller decides when the slots are full. Pieces already
// held stay, so they can still be offered for a rise.
void CardPoolData::RemoveWhenFull(int kind) {
  if ((kind != 0 && kind != 1) || !HeroManager::Instance) return;
  const auto& held = kind == 0 ? HeroManager::Instance->HeroWeapons : HeroManager::Instance->HeroBuffs;
  std::erase_if(LvupList, [&](const LvupItem& item) {
    const bool ofKind = kind == 0 ? card_look::IsWeapon(item.WeaponID) : card_look::IsBuff(item.WeaponID);
    return ofKind && !card_look::First(held, item.WeaponID);
  });
}

void CardPoolData::RemoveFullLv(std::string_view itemId) {
  for (auto* pool : {&RewardList, &LvupList}) {
    // Stops at the first match, so a second record with the same id stays in that pool. An id that
    // is not there changes nothing.
    const auto at =
        std::find_if(pool->begin(), pool->end(), [&](const LvupItem& item) { return item.WeaponID == itemId; });
    if (at != pool->end()) pool->erase(at);
  }
}

}  // namespace game
