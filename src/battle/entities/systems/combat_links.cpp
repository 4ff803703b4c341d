#include "battle/entities/systems/combat_links.h"

#include "battle/director/bosses/boss6.h"
#include "battle/director/enemies/elite_base.h"
#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/render/drawable.h"
#include "engine/render/letterbox.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"

namespace game {

namespace {

constexpr int kSplittingBoss = 4;

/// The battle's own links: the hero manager, the spawner, the director, the interface and the sound. The shield boss
/// comes with its kind; until then it stays quiet.
class BattleLinks final : public CombatLinks {
 public:
  // Null when either the manager or its hero is absent, so callers need only one test.
  static HeroBase* Actor() {
    HeroManager* heroes = HeroManager::Instance.Get();
    return heroes ? heroes->HeroBaseProxy.Get() : nullptr;
  }
  // Copies the numbers out, so a caller's stats stay fixed while the hero changes. With no manager
  // the defaults remain, a critical chance of 0 and a multiplier of 1, but the position is already
  // filled in.
  HeroHitStats Hero() override {
    HeroHitStats stats;
    stats.position = HeroManager::POS();
    const HeroManager* heroes = HeroManager::Instance.Get();
    if (!heroes) return stats;
    stats.crit = heroes->Crit;
    stats.critDmg = heroes->CritDmg;
    stats.abilityCrit = heroes->AbilityCrit;
    stats.abilityFullHp = heroes->AbilityFullHp;
    stats.abilityMoreDmgFullHp = heroes->AbilityMoreDmgFullHp;
    stats.abilityFullHpKill = heroes->AbilityFullHpKill;
    stats.abilityHalo = heroes->AbilityHalo;
    stats.abilityBomb = heroes->AbilityBomb;
    stats.tankSwitch = heroes->TankSwitch;
    stats.skill38 = heroes->isSkill38;
    stats.skill2005 = heroes->isSkill2005;
    stats.skill2017 = heroes->isSkill2017;
    // These two come from the hero itself; a manager without a hero leaves both at 0.
    if (const HeroBase* hero = heroes->HeroBaseProxy.Get()) {
      stats.weaponFinalDmg = hero->WeaponFinalDmg();
      stats.heroOneStarDmg = hero->HeroOneStarDmg();
    }
    return stats;
  }
  void BeHit(int dmg) override {
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->BeHit(dmg);
  }
  void AddHp(int amount) override {
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->AddHp(amount);
  }
  void AddEnergy() override {
    if (HeroBase* hero = Actor()) hero->AddEnergy();
  }
  void CarrierHit(int weaponId, engine::Vec3 at, float mark) override {
    if (HeroBase* hero = Actor()) hero->CarrierHit(weaponId, at, mark);
  }
  void SprintAfterKill() override {
    if (HeroBase* hero = Actor()) hero->skill27SpdUp();
  }
  void AddSkillDamage(int amount) override {
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->SkillTotalDmg += amount;
  }
  // Increments first and returns the new count, so 9 becomes 10 and 10 is returned. Without a
  // manager the base class's separate attackCount advances instead, and the two are not brought
  // together later.
  int CountAttack() override {
    HeroManager* heroes = HeroManager::Instance.Get();
    return heroes ? ++heroes->MainWeaponAttackTimes : CombatLinks::CountAttack();
  }
  void InIceRange(engine::Vec2 at) override {
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->InIceRange(at);
  }
  // Weapons are stored under names, so the id is translated once before the search. The first
  // match takes the whole amount, and damage from an id with no matching entry is not recorded.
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
    if (PassiveWeapons* weapons = PassiveWeapons::Instance.Get()) weapons->InsPackageContent(packageId, at, lv);
  }
  // The elite must not be null, since it is used without a test; an object that carries no
  // EliteBase is passed over.
  void EliteDead(engine::Object* elite) override {
    if (EliteBase* behaviour = elite->Get<EliteBase>()) behaviour->Dead();
  }
  // Each call takes one off the count, so it has to come once per monster.
  void MonsterGone() override {
    if (Spawner* spawner = Spawner::Instance.Get()) --spawner->CurMonsterNumber;
  }
  // Without a spawner the result is a default Entity, which the caller has to be ready for.
  engine::ecs::Entity DeathBombTemplate() override {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->bombEntity : engine::ecs::Entity{};
  }
  engine::ecs::Entity PickleTemplate() override {
    const Spawner* spawner = Spawner::Instance.Get();
    return spawner ? spawner->pickleEntity : engine::ecs::Entity{};
  }
  void HitFx(int fxId, engine::Vec3 at) override {
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsHitFx(fxId, at);
  }
  // The object, when there is one, identifies the boss to the interface; the numeric id serves
  // only when the object is gone.
  void BossHpChange(int curHp, int maxHp, int bossID, engine::Object* boss) override {
    UIManager* hub = UIManager::Instance.Get();
    if (!hub) return;
    if (boss) {
      hub->BossHpChange2(curHp, maxHp, *boss);
    } else {
      hub->BossHpChange(curHp, maxHp, bossID);
    }
  }
  // Unlike a health change, a death needs the object: without it nothing is reported here,
  // whatever the id.
  void BossDead(int bossID, engine::Object* boss) override {
    UIManager* hub = UIManager::Instance.Get();
    if (!hub || !boss) return;
    // A form of the splitting boss is not a boss killed.
    if (bossID == kSplittingBoss) {
      hub->Boss4Dead(*boss);
    } else {
      hub->BossDead(*boss);
    }
  }
  // Only an object with a Boss6 reacts; an absent boss or another kind ignores the blow.
  void HitShield(engine::Object* boss) override {
    if (Boss6* shielded = boss ? boss->Get<Boss6>() : nullptr) shielded->HitShield();
  }
  void EnemyDead(bool bySystem, engine::Vec3 at) override {
    if (GameManager* battle = GameManager::Instance.Get()) battle->EnemyDead(bySystem, at);
  }
  void InsCoin(engine::Vec3 at) override {
    if (LevelManager* director = LevelManager::Instance.Get()) director->InsCoin(at);
  }
  void SpawnTreasure(engine::Vec3 at) override {
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->SpawnTreasure(at.x, at.y, at.z, 1);
  }
  int MapKind() override {
    const LevelManager* level = LevelManager::Instance.Get();
    return level ? level->mapKind : LevelManager::kOpenMap;
  }
  // The orthographic size is half the visible height: a camera at y 3 with size 5 shows -2 to 8.
  // The width follows from the fixed default aspect, not from the window's present shape. With no
  // camera the base class's bounds of a billion units each way apply, so practically everything
  // counts as on screen.
  engine::Vec4 ScreenBounds() override {
    const engine::render::SceneCamera* camera = engine::render::MainCamera();
    if (!camera) return CombatLinks::ScreenBounds();
    const engine::Vec3 middle = camera->transform().Position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * engine::render::kDefaultAspect;
    return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
  }
};

// Built on first use and kept until the program ends, so the inherited attackCount carries over
// from one battle to the next.
BattleLinks& Battle() {
  static BattleLinks links;
  return links;
}

// Starts empty, which makes Active fall through to Battle. As a local static it is ready even if
// called while other globals are still being set up.
engine::Ref<CombatLinks>& Override() {
  static engine::Ref<CombatLinks> links;
  return links;
}

}  // namespace

// The choice is made on each call, so a reference kept from before a SetActive still leads to the
// earlier links.
CombatLinks& CombatLinks::Active() {
  if (CombatLinks* stand = Override().Get()) return *stand;
  return Battle();
}

void CombatLinks::SetActive(CombatLinks* links) { Override() = links; }

}  // namespace game
