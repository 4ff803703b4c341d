// The thunder caller: each attack sends a thunder cloud drifting along the stick that strikes the ground under its
// shadow at a steady beat, and jolts the hero's surroundings once. Its skill calls sixteen bolts down round it.
#pragma once

#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class Hero6 : public HeroBase {
 public:
  void OnMove() override;
  void LaunchSkill() override;
  void SkillFinish() override {}
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  /// A bolt landing: an area hit on the flame's template, drawn as a bolt's splash, that lives for one hit.
  static void Strike(engine::Vec3 at, WeaponComponent weapon);

 protected:
  void initHeroMore() override;

 private:
  void rotWeapon();
  void insNearDmg();
  void delayInsElec();

  /// The aiming marker, turned with the stick.
  engine::Ref<engine::Object> crosshair;
  engine::Ref<engine::Object> cloudGO;
  /// The skill's carrier of strikes, on the battle's interface.
  engine::Ref<engine::Object> skillGO;
};

}  // namespace game
