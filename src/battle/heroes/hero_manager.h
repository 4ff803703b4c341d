// The battle's keeper of the hero: it makes the hero and its entity, works out its statistics from the tables and
// the player's totals, decodes the battle's gear and talent skills, runs the main weapon's cooldown, and takes the
// hits, heals and revives that the rest of the battle sends the hero.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/heroes/weapon_base.h"
#include "battle/ui/lvup_item.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}
namespace engine::ecs {
class World;
}
namespace engine::ui {
class Image;
}

namespace game {

class HeroBase;
class JoystickMover;

class HeroManager : public engine::Behaviour {
 public:
  /// The battle's one manager; absent outside a battle.
  static inline engine::Ref<HeroManager> Instance;

  /// The hero made when the preference names none, or names no hero.
  static constexpr int kDefaultHero = 5;
  /// The shortest cooldown that a fixed subtraction leaves, in seconds.
  static constexpr float kShortestCooldown = 0.02f;

  /// The template whose hidden children are the hero weapons' template objects, by the names of the fields below.
  std::string weaponTemplates = "Heroes/HeroWeapons";
  /// Effects placed on the hero when its health goes up or down; templates by name.
  std::string addHpFxPrefab = "Fx/HeroHeal";
  std::string damageFxPrefab;
  FIELDS(weaponTemplates, addHpFxPrefab, damageFxPrefab)

  // The template objects, each turned into the entity template of its pair below when the manager is made.
  engine::Ref<engine::Object> bullet1Prefab, bullet1BPrefab, bullet1RangePrefab, bullet2Prefab, bullet5Prefab,
      bullet5BottlePrefab, bullet5FirePrefab, bullet5NewPrefab, bullet6Prefab1, bullet6Prefab2, bulletEmptyPrefab,
      fxPrefab, addfxPrefab, walkBombPrefab, hero4RangePrefab, hero10RangePrefab, bullet7Prefab, bullet12Prefab,
      bullet12SkillPrefab, bullet14Prefab, bullet14RangePrefab, HaloPrefab;

  // The entity templates of the hero's weapons, markers and abilities.
  engine::ecs::Entity bullet1Entity, bullet1BEntity, bullet1RangeEntity, bullet2Entity, bulletEmptyEntity,
      bullet5Entity, bullet5BulletBottle, bullet5BulletFire, bullet5BulletNew, bullet6Entity1, bullet6Entity2,
      bullet7Entity, bullet12Entity, bullet12SkillEntity, bullet14Entity, bullet14RangeEntity, walkbombEntity,
      hero4RangeEntity, hero10RangeEntity, fxEntity, addHpfxEntity;

  /// The hero's scene object; absent until the hero is made.
  engine::Ref<engine::Object> HeroObject;
  /// The hero actor on it.
  engine::Ref<HeroBase> HeroBaseProxy;
  /// The main weapon's record.
  std::optional<WeaponBase> Weapon;
  engine::ecs::Entity heroEntity;
  /// The last place given to the hero entity.
  engine::Vec3 heroTranslation{};
  /// The battle's entity world.
  engine::Ref<engine::ecs::World> entityManager;
  /// The mover on the main camera that the stick drives.
  engine::Ref<JoystickMover> joystick;
  /// The cooldown bar's fill, and its root, hidden for good by `StopRenderManaUI`.
  engine::Ref<engine::ui::Image> mpImage;
  engine::Ref<engine::Object> mpBarGO;

  /// Seconds of the running cooldown that have passed.
  float curMana = 0.f;
  /// Extra progress that a hero charging by walking adds to its cooldown.
  float AddMana = 0.f;
  /// The stick may turn the hero towards where it walks.
  bool CanFlipHero = true;
  /// The main weapon's id: the hero row's `Weapon`.
  int weaponId = 0;
  /// Off while the hero is held: its scene object then stays where it is.
  bool MoveSwitch = true;
  /// Off: a full cooldown fires nothing.
  bool FireSwitch = true;
  bool TankSwitch = false;
  /// On: `BeHit` ignores everything.
  bool InvincibleSwitch = false;
  /// The hero's weapon first, then the extra weapons, in the order they were gained.
  std::vector<LvupItem> HeroWeapons;
  std::vector<LvupItem> HeroBuffs;
  std::vector<LvupItem> HeroOccupationWeapons;
  /// "S005": the hero skill's text id.
  std::string SkillWeaponId;
  /// Damage dealt by skill weapons.
  int SkillTotalDmg = 0;
  bool stopRenderManaChange = false;
  /// Percent.
  float Crit = 0.f;
  float CritDmg = 0.f;
  /// Seconds a launched skill lasts.
  float SkillSustainTime = 10.f;
  /// Read by the pickups: gems fly to the hero.
  bool canPickUp = false;
  int MainWeaponAttackTimes = 0;

  // Ability levels from the battle's skills; 0 is absent.
  int AbilityZone = 0, AbilityHalo = 0, AbilityRecoverFood = 0, AbilitySpeedFood = 0, AbilityDoubleSworld = 0,
      AbilityTail = 0, AbilityFort = 0, AbilityShield = 0, AbilityRecover = 0, AbilityFullHp = 0, AbilityBomb = 0,
      AbilityCrit = 0, AbilityMoreDmgFullHp = 0, AbilityFullHpKill = 0, AbilityBeHitRecHp = 0, AbilityWalkBomb = 0;
  // Hero-kind talents (there is no 60 or 61) and gear skills.
  bool isSkill34 = false, isSkill35 = false, isSkill36 = false, isSkill37 = false, isSkill38 = false, isSkill39 = false,
       isSkill40 = false, isSkill41 = false, isSkill42 = false, isSkill43 = false, isSkill44 = false, isSkill45 = false,
       isSkill46 = false, isSkill47 = false, isSkill48 = false, isSkill49 = false, isSkill50 = false, isSkill51 = false,
       isSkill52 = false, isSkill53 = false, isSkill54 = false, isSkill55 = false, isSkill56 = false, isSkill57 = false,
       isSkill58 = false, isSkill59 = false, isSkill62 = false, isSkill63 = false, isSkill64 = false, isSkill65 = false,
       isSkill66 = false;
  bool isSkill2001 = false, isSkill2002 = false, isSkill2003 = false, isSkill2004 = false, isSkill2005 = false,
       isSkill2006 = false, isSkill2007 = false, isSkill2008 = false, isSkill2009 = false, isSkill2010 = false,
       isSkill2011 = false, isSkill2012 = false, isSkill2013 = false, isSkill2014 = false, isSkill2015 = false,
       isSkill2016 = false, isSkill2017 = false, isSkill2018 = false, isSkill2019 = false, isSkill2020 = false,
       isSkill2021 = false;

  // --- Creation and statistics ---

  /// Makes the hero: its entity and scene object, its statistics and skills, its weapon and cooldown.
  void InsHero(int heroID);
  /// The hero id that the "HERO" preference names, or the default hero when it names none.
  static int ChosenHero();
  /// The template of a hero's figure and actor: "Heroes/Hero3".
  static std::string HeroTemplate(int heroID);
  void DestroyHero();
  /// Decodes one gear or talent skill id; an id that means nothing here changes nothing.
  void analysisSkill(int skillID);

  /// Where the entity systems see the hero: its x and y at depth -1, or the origin when there is no hero.
  static engine::Vec3 POS();
  /// +1 when the hero faces right, -1 when it is mirrored.
  int Dect() const;
  /// The hero's attack; 0 without a hero.
  int Damage() const;
  int CurHeroID() const;

  /// Moves the hero entity; the hero system then carries the scene object after it.
  void ChangePos(const engine::Vec3& newPos);
  /// Places the hero's scene object at the hero entity's place.
  void SyncPos(const engine::Vec3& position);
  /// Moves the object and the entity at once (a boss's suction).
  void SyncPos2(const engine::Vec3& position);
  /// The owned weapons and buffs as the resume snapshot keeps them.
  std::string GetOwnerWeaponData() const;

  // --- The main weapon's cooldown ---

  /// The length of one cooldown, in seconds, the fort's share included. Changes count from the next cooldown.
  float TotalMana() const;
  /// Sets the length outside the fort; while the fort stands it takes its share off this.
  void SetTotalMana(float seconds);
  /// Takes a fixed number of seconds off, never below `kShortestCooldown`.
  void ShortenTotalMana(float seconds);
  /// Takes `share` of the length off: 0.1 is 10 % shorter. Repeated shares compound.
  void CutTotalMana(float share);
  /// The fort goes up (30 % shorter) or down; changes made meanwhile are kept.
  void SetFortCooldown(bool up);
  /// Shortens the cooldown by the attack-speed buff's current level; successive levels compound.
  void TotalManaChange();
  /// Starts one timed cooldown, which fires the main weapon when it ends and starts the next.
  void mpUp();
  /// The same for a hero whose walking adds to the cooldown (`AddMana`): it fires when the bar is full.
  void mpCanAddUp();
  /// Hides the cooldown bar for good; the cooldown still fires.
  void StopRenderManaUI();
  /// A hero-weapon card raised the main weapon.
  void ChangeMainWeaponLv(int lv);

  // --- Hits, healing and revive ---

  /// A touch, a boss bullet, a blade or a laser; nothing while paused or invincible.
  void BeHit(int dmg, bool isPetrifactionBullet = false);
  void HpRegen();
  void AddHp(int val);
  /// A meat pickup touched by the hero: it hops and flies in, then heals.
  void MeatAdd(engine::Object& go);
  /// A magnet touched by the hero: it hops and flies in, then `onFinish` runs.
  void PickupMagnet(engine::Object& go, engine::Action onFinish);
  void ReviveHero();
  /// An ice patch appeared there; a hero still near it 0.35 s later is slowed.
  void InIceRange(engine::Vec2 icePos);
  void InsAddHpFx();
  void InsFx();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ConvertTemplates();
  void FindBar();
  void insHeroWeapon(int heroID);
  void initWeaponSkill();
  void skill8();
  void skill14();
  void skill24();
  void addHpPer3Secs();

  void manaFull();
  void manaCanAddFull();
  void SetManaFill(float fill);
  void exitPetrifactionBullet();
  void insFullScreenBomb();
  void turnNormal();

  /// The cooldown without the fort's share.
  float manaWithoutFort = 0.f;
  bool fortUp = false;
  /// The running movement-charged cooldown.
  engine::Tween te;
  /// The cooldown that has already fired, so that its end does not fire again.
  bool firedThisCooldown = false;
  /// Skills decoded before the hero is set up, whose effects need its statistics.
  bool haloPending = false;
  bool fortPenaltyPending = false;
};

}  // namespace game
