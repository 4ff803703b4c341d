// The spawner's part in resuming a saved battle: the hero's weapons and buffs come back from the snapshot.
#include <algorithm>

#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_pool_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_buff_data.h"

namespace game {
namespace {

constexpr int kTopBuffLevel = 5;

bool IsKnownWeapon(const std::string& id) {
  for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
    if (GlabolData::GetWeaponNameByWeaponId(number) == id) return true;
  }
  return false;
}

bool IsKnownBuff(const std::string& id) {
  for (const auto& row : Template::static_buff_data::Tables) {
    if (row.WeaponId == id) return true;
  }
  return false;
}

}  // namespace

void Spawner::RestoreWeapons() {
  HeroManager* heroes = HeroManager::Instance.Get();
  if (!heroes) return;
  heroes->HeroWeapons.clear();
  std::vector<LvupItem> buffs;
  ReconnectionData::ReadWeapons(ReconnectionData::GetValueString(ReconnectEnum::ReRWeapons), heroes->HeroWeapons,
                                buffs);
  // A snapshot may come from another build of the game: a piece that no weapon or level here can hold is dropped,
  // or it would index past the level tables.
  std::erase_if(heroes->HeroWeapons, [](const LvupItem& item) {
    return item.Lv < 1 || item.Lv > kEvolvedLevel || !IsKnownWeapon(item.WeaponID);
  });
  std::erase_if(buffs, [](const LvupItem& item) {
    return item.Lv < 1 || item.Lv > kTopBuffLevel || !IsKnownBuff(item.WeaponID);
  });
  heroes->HeroBuffs.insert(heroes->HeroBuffs.end(), buffs.begin(), buffs.end());
  CardPoolData::ClearList();
  CardPoolData::InitList();
  // The levels take effect again: the first two weapons are rebuilt at once, the others' timers read them.
  if (PassiveWeapons* passives = PassiveWeapons::Instance.Get()) {
    for (const LvupItem& weapon : std::vector<LvupItem>(heroes->HeroWeapons))
      passives->mappingWeaponLv(weapon.WeaponID, weapon.Lv);
    for (const LvupItem& buff : std::vector<LvupItem>(heroes->HeroBuffs))
      passives->mappingBuffLv(buff.WeaponID, buff.Lv);
  }
}

}  // namespace game
