#include "battle/entities/systems/combat_links.h"

#include "battle/director/enemies/elite_base.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/render/drawable.h"
#include "engine/render/letterbox.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"

namespace game {

namespace {

/// The battle's own links: the hero manager, the spawner, the director, the sound and the battle state. What the
/// hero and the screens do not hold yet stays at its quiet default.
class BattleLinks final : public CombatLinks {
 public:
  HeroHitStats Hero() override {
    HeroHitStats stats;
    stats.position = HeroManager::POS();
    if (const HeroManager* heroes = HeroManager::Instance.Get()) stats.abilityBomb = heroes->AbilityBomb;
    return stats;
  }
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
  void PlaySE(int id) override {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
  }
  void AddMuseumExp(int museumId) override { MuseumData::AddMuseumExp(museumId); }
  void OpenPackage(int packageId, engine::Vec3 at, int lv) override {
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsPackageContent(packageId, at, lv);
  }
  void EliteDead(engine::Object* elite) override {
    if (EliteBase* body = elite->Find<EliteBase>()) body->Dead();
  }
  void MonsterGone() override {
    if (Spawner* spawner = Spawner::Instance.Get()) --spawner->CurMonsterNumber;
  }
  engine::ecs::Entity DeathBombTemplate() override {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->bombEntity : engine::ecs::Entity{};
  }
  engine::ecs::Entity PickleTemplate() override {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->pickleEntity : engine::ecs::Entity{};
  }
  int MapKind() override {
    const LevelManager* level = LevelManager::Instance.Get();
    return level ? level->mapKind : LevelManager::kOpenMap;
  }
  engine::Vec4 ScreenBounds() override {
    const engine::render::SceneCamera* camera = engine::render::MainCamera();
    if (!camera) return CombatLinks::ScreenBounds();
    const engine::Vec3 middle = camera->transform().Position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * engine::render::kDefaultAspect;
    return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
  }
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
