// Deadeye: a rifle aimed with the stick that fires a fan of straight bullets each cooldown, weapon level + 2 of them,
// and from level 6 a rapid stream of single bullets with a little spread. Its skill is a charge: the hero runs half
// as fast again, stows the rifle and rams the enemies it touches.
#pragma once

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"

namespace game {

class Hero2 : public HeroBase {
 public:
  void OnMove() override;
  void OnIdle() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;

  /// The turn of a bullet along `v`, in degrees, by the side the hero faces.
  float Angle(engine::Vec2 v) const;
  bool IsCharging() const { return isChanging; }

 protected:
  void OnStart() override;
  void initHeroMore() override;
  void refreshSpd() override;

 private:
  void weaponAttackMaxLv();
  /// One bullet along `u`; the stream's bullets are faster, lighter and leave no blood.
  void shoot(engine::Vec2 u, float speed, int dmg, bool stream);
  void rotWeapon();
  void hideFx();

  bool isChanging = false;
  bool maxInit = false;
  bool spdUp = false;
  engine::Ref<engine::Object> weaponTrans;
  engine::Ref<engine::Object> fireFxGO;
  engine::Ref<engine::Object> fx1;
  engine::Ref<engine::Object> fx2;
  engine::Ref<engine::Object> fx3;
};

}  // namespace game
