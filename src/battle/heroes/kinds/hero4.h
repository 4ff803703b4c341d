// Reaver: a scythe that sweeps a fan in front of the hero towards the stick each cooldown, 120 degrees wide, 180 from
// level 6, hitting every enemy within reach a quarter second into the swing and pushing it back. Its skill is a
// whirl that strikes all round the hero every 0.1 s for five seconds while the scythe rests.
#pragma once

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace game {

class Hero4 : public HeroBase {
 public:
  void OnMove() override;
  void OnIdle() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  /// The sweep's reach at a weapon level, and the whirl's, in units.
  static float SweepReach(int level);
  static float WhirlReach(int level, bool wider);
  /// Strikes the whirl makes over its five seconds.
  int WhirlStrikes() const { return whirlStrikes; }

 protected:
  void OnStart() override;

 private:
  void rotWeapon();
  /// A swing's copy follows through and fades.
  void Sweep(engine::Object& swing);
  void Atk();
  void SkillAtk();
  void hideFx();
  engine::Routine IESkill(float time);

  engine::Ref<engine::Object> fx1;
  engine::Ref<engine::Object> fx2;
  engine::Ref<engine::Object> fx3;
  engine::Ref<engine::Object> fx4;
  engine::Ref<engine::Object> crosshair;
  /// Degrees of the next sweep's fan.
  float Angel = 120.f;
  bool isUseSkill = false;
  /// The whirl's ring at its rest size.
  engine::Vec3 skillFxRan{1.f, 1.f, 1.f};
  /// Swings counted towards the strong third swing of the card skill.
  int AtkCount = 0;
  int whirlStrikes = 0;
};

}  // namespace game
