#include "battle/entities/systems/combat_links.h"

#include "battle/heroes/hero_manager.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"

namespace game {

namespace {

/// The battle's own links: the hero manager, the sound and the battle state.
class BattleLinks final : public CombatLinks {
 public:
  void CreditWeapon(int weaponId, int amount) override {
    HeroManager* heroes = HeroManager::Instance.Get();
    if (!heroes) return;
    const std::string name = GlabolData::GetWeaponNameByWeaponId(weaponId);
    for (LvupItem& item : heroes->HeroWeapons) {
      if (item.WeaponID != name) continue;
      item.recordDmg(amount);
      return;
    }
  }
  int CountAttack() override { return ++attackCount; }
  void PlaySE(int id) override {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
  }
  void AddMuseumExp(int museumId) override { MuseumData::AddMuseumExp(museumId); }
};

BattleLinks& Battle() {
  static BattleLinks links;
  return links;
}

engine::Ref<CombatLinks>& Override() {
  static engine::Ref<CombatLinks> links;
  return links;
}

}  // namespace

CombatLinks& CombatLinks::Active() {
  if (CombatLinks* stand = Override().Get()) return *stand;
  return Battle();
}

void CombatLinks::SetActive(CombatLinks* links) { Override() = links; }

}  // namespace game
