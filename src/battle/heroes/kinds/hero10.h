// The warden: each attack brings its hammer down and sets off a blast at the blow half a second later; evolved, a
// blow taken may answer with one. Its skill is a 5-s guard that takes most of each hit off and keeps what got
// through, to heal by half as much again and give it back five-fold in three release blasts.
#pragma once

#include <string>

#include "battle/heroes/hero_base.h"
#include "engine/core/fields.h"
#include "engine/scene/routine.h"

namespace game {

class Hero10 : public HeroBase {
 public:
  /// The blast's look below level 6 and at it, and the release blast's: templates by name.
  std::string Fx1 = "Fx/FX_J010_atk_1";
  std::string Fx2 = "Fx/FX_J010_atk_2";
  std::string FxJ = "Fx/FX_S010_release";
  FIELDS(armor, Fx1, Fx2, FxJ)

  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;
  /// The guard takes 70 % off each hit.
  int ReduceHit(int dmg) const override;

  bool IsPsrState() const { return isPsrState; }
  bool IsUseEndSkill() const { return isUseEndSkill; }

 protected:
  void OnStart() override;
  void beHit() override;

 private:
  engine::Routine IEAtk();
  engine::Routine IESkillEndAtk();
  engine::Vec3 BlowPoint() const;
  void ShowGuard(bool shown);

  bool isPsrState = false;
  /// The release blasts are running: new attacks wait.
  bool isUseEndSkill = false;
  engine::Ref<engine::Object> FxJ_fire, FxJ_state, Tra_insPos;
};

}  // namespace game
