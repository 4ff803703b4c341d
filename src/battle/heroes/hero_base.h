// The hero actor on the hero's scene object, and the base of every hero kind: health and its bar, armour and the
// short damage lock, revive, battle level and experience, skill energy, walking speed, the main weapon's damage, and
// the abilities that gear and talent skills grant. A kind overrides the virtual steps for its weapon and skill.
#pragma once

#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace engine::animation {
class Skeleton;
}
namespace engine::ecs {
class World;
}
namespace engine::ui {
class Image;
class Joystick;
}  // namespace engine::ui

namespace game {

class HeroManager;

class HeroBase : public engine::Behaviour {
  /// Tests set the hero's numbers directly.
  friend struct HeroTestAccess;

 public:
  /// Base armour: the share of each hit it takes off.
  float armor = 0.f;
  FIELDS(armor)

  /// Set-up, from the hero's table rows and the player's totals.
  void InitHeroBase(int id, int hp, int dph, int skillCost, int weaponID, float spd, int expLv, float expPlus,
                    int moveStyle, float dpgRate, float dpgMutiply);

  // --- Health ---

  /// Damages the hero; true when the hit went through.
  bool HpChange(int dmg);
  /// Heals by an amount up to the maximum, with the heal sound even when nothing was missing.
  void HpAdd(int rec);
  /// Heals by a share of the maximum; nothing at all at full health.
  void HpAddShare(float per);
  /// Back on its feet at three quarters of its health, blinking for 2 s.
  void ReviveHp();

  // --- Level and energy ---

  void AddExp(int add);
  /// One main-weapon hit's skill energy; a full bar launches the skill.
  void AddEnergy();
  /// The energy the resume snapshot keeps: 0 while a skill holds it.
  int RecordEnergy() const { return isSkilling ? 0 : energy; }

  // --- Speed ---

  void RefreshSpd();
  void SpeedUpRSkill();
  /// The 2-s sprint after a kill of the full-health ability; each kill extends it.
  void skill27SpdUp();
  void SpeedDownIce();
  void RefreshSpeedAdd();
  /// The speed penalty of the fort ability, taken from the base speed.
  void ReduceSpeedForFort();

  // --- Looks ---

  /// 1 the stone look, 0 normal.
  void PetrifactionFx(float val);
  /// Loops a clip on track 0.
  void playAni(std::string_view aniName);

  // --- The moving and standing steps that kinds pick from ---

  void checkAbilityFort();
  void checkSkillWeapon();

  // --- The virtual steps ---

  virtual void OnMove();
  virtual void OnIdle();
  virtual void LvUp() {}
  virtual void LaunchSkill() {}
  virtual void SkillFinish() {}
  virtual void WeaponAttack() {}
  virtual void ChangeWeaponLv(int lv);
  /// What a hit taken through `BeHit` leaves, before the common reductions: a kind's guard takes its share.
  virtual int ReduceHit(int dmg) const { return dmg; }
  /// A carrier shot of this hero touched an enemy or a boss at `at`; `mark` is the shot's own value. The kinds whose
  /// shots burst into a follow-up take it here.
  virtual void CarrierHit(int /*weaponId*/, engine::Vec3 /*at*/, float /*mark*/) {}

  // --- Read by the rest of the battle ---

  int ID() const { return id; }
  int SkillCost() const { return skillCost; }
  float Speed() const { return spd; }
  int NextLvExp() const { return nextLvExp; }
  int CurLv() const { return curLv; }
  int CurExp() const { return curExp; }
  int CurHp() const { return curHp; }
  int MaxHp() const { return maxHp; }
  int Dmg() const { return dph; }
  int WeaponLv() const { return weaponLv; }
  int ReviveTimes() const { return reviveTimes; }
  int Energy() const { return energy; }
  bool Energying() const { return energying; }
  int HeroOneStarDmg() const { return dph; }
  bool StateFort() const { return stateFort; }
  bool StateDoubleSword() const { return stateDoubleSword; }
  float rtArmor() const;
  /// The main weapon's damage per hit at its level.
  int WeaponFinalDmg() const;
  /// The same as at level 4.
  int WeaponFiveDmg() const;

  int occupationType = 0;
  /// Hero10 sums the damage it takes while this is set.
  bool IsSaveDmg = false;
  int SaveDmg = 0;
  /// Speed multiplier of `RefreshSpeedAdd`.
  float speepAdd = 1.f;
  /// Debug invincibility (development key I).
  bool WUDITEST = false;
  /// Set by kinds during their skills.
  bool Invincible = false;
  /// Set by a kind while its skill holds the energy.
  bool isSkilling = false;
  /// 2 on a corridor map.
  int specialMoveMode = 1;

 protected:
  void OnCreate() override;
  void Update() override;

  /// The kind's extra set-up, at the end of `InitHeroBase`.
  virtual void initHeroMore() {}
  /// Every hit that passes the first checks.
  virtual void beHit() {}
  virtual void refreshSpd();

  // Pieces of the moving step, for kinds that write their own.
  /// Loops the clip on track 0 unless it already plays.
  void loopIfNot(std::string_view name);
  /// A clip on track 1 over the walk, which then clears when it ends.
  void playOverlay(std::string_view name);
  /// A clip once on track 0, after which the walk loops while the stick is pushed, else the stand.
  void playOnce(std::string_view name, std::string_view stand = "Idle", std::string_view walk = "Move");
  /// On a corridor map the hero stays within x -3..3 and the camera within -2.5..2.5.
  void clampToCorridor();
  /// The depth a boss fight imposes.
  void applyOverrideZ();

  /// The battle's hero manager, which every kind reads and writes; it outlives its hero.
  static HeroManager& Manager();
  engine::animation::Skeleton* skeleton() const { return skeletonAni.Get(); }
  /// The on-screen stick, found when first needed: the battle screens may put it up after the hero.
  engine::ui::Joystick* finger() const;
  engine::ecs::World& world() const;

  int id = 0;
  int hp = 0;
  int dph = 0;
  int skillCost = 0;
  int weaponID = 0;
  float spd = 0.f;
  float oriSpd = 0.f;
  float spdPlus_rSkill = 0.f;
  float spdPlus_walking = 0.f;
  float spdPlus_food = 0.f;
  float spdPlus_skill27 = 0.f;
  float spdPlus_reduce = 0.f;
  float SpdPlus_reduce_ice = 0.f;
  bool skill27Spd = false;
  int expLv = 0;
  float expPlus = 0.f;
  int nextLvExp = 0;
  int curLv = 0;
  int curExp = 0;
  int curHp = 0;
  float dpgRate = 0.f;
  int tempHp = 0;
  int maxHp = 0;
  int energy = 0;
  bool energying = false;
  bool isDamaging = false;
  float dpgMutiply = 1.f;
  bool stateFort = false;
  bool stateDoubleSword = false;
  int weaponLv = 1;
  int reviveTimes = 0;
  float walkDist = 0.f;
  engine::Vec3 walkBombPos{};
  engine::Ref<engine::Object> insPointTrans;
  engine::Ref<engine::Object> FortFx;

 private:
  void unlockDmg();
  void heroBeHitEffect();
  void stopColorChange();
  void recordFortTime();
  void skill27SpdDown();
  void SpeedDownIce_Normal();
  void Skill28RecHp();
  void skill28Fx();
  void insWalkBomb();
  void onDownFinish();
  void DebugKeys();
  void ShowHealth();
  void FindHealthBar();
  void CheckDoubleSword();
  /// Writes the three looks into the skeleton's tint.
  void RefreshLook();

  engine::Ref<engine::animation::Skeleton> skeletonAni;
  engine::Ref<engine::ui::Image> hpImage;
  mutable engine::Ref<engine::ui::Joystick> stick;
  engine::Tween colorTc;
  engine::Tween glowTween;
  /// "_GlowLerp": the hit flash, 0..1.
  float glow = 0.f;
  /// "_ShiHuaLerp": the stone look, 0..1.
  float stone = 0.f;
  /// "_MainColor"'s alpha: the revive blink.
  float mainAlpha = 1.f;
  bool skil28Rec = false;
  int skil28lv = 0;
  float skil28RecTimes = 0.f;
};

}  // namespace game
