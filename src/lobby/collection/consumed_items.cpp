/*
 * Removes used-up items by id from the player state, with one shared routine for both kinds. The
 * two public functions differ only in the list they point it at and the codes they put into the
 * report.
 */
#include "lobby/collection/consumed_items.h"

#include <algorithm>
#include <string>

#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"

namespace game {

namespace {

// `kind` is a pointer to a member, so the caller picks the list and the player is looked up here.
// Without a player nothing is removed or reported.
void Remove(const std::vector<int>& ids, PlayerData::Items PlayerData::*kind, const char* itemType,
            const char* reason) {
  PlayerData* player = GameData::PlayerData.get();
  if (!player) return;
  for (const int id : ids) {
    PlayerData::Items& list = player->*kind;
    const auto at = std::ranges::find_if(list, [id](const auto& entry) { return entry->ItemId == id; });
    if (at != list.end()) {
      // The report reads the entry, so it has to come before the erase that makes `at` invalid.
      PlayerData::UseGetProps("item_consume", itemType, (*at)->NameId,
                              std::to_string(static_cast<int>((*at)->QualityType)), "1", "0", reason);
      list.erase(at);
    }
    // Runs also when the kind's list had no such id, so a leftover in the backpack goes too,
    // though without a report.
    std::erase_if(player->backpackItemDatas, [id](const auto& entry) { return entry->ItemId == id; });
  }
}

}  // namespace

void RemoveEquips(const std::vector<int>& ids) { Remove(ids, &PlayerData::AllEquipItemDatas, "2", "40032"); }

void RemoveRoles(const std::vector<int>& ids) { Remove(ids, &PlayerData::AllRoleItemDatas, "3", "40028"); }

}  // namespace game
