// The default hero: a gun that fires volleys of three bullets at the nearest enemy, one volley per weapon level,
// and from level 6 a flame stream that follows the stick. Its skill throws bottles around it that leave burning
// patches or, with its card skill, runs a fire trail round a square about it.
#pragma once

#include <string>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/routine.h"

namespace game {

class Hero5 : public HeroBase {
 public:
  void OnMove() override;
  void OnIdle() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  /// The bottle's landing place: 1.8 units from the hero at 0.62 x index radians from +x.
  engine::Vec3 GetCirclePoint(int index) const;
  /// The turn of a shot along `v`, in degrees, by the side the hero faces.
  float Angle(engine::Vec2 v) const;
  bool IsFiring() const { return isFiring; }

 protected:
  void OnStart() override;

 private:
  /// Where the volleys aim; (999, 999) for no target.
  static constexpr engine::Vec2 kNoTarget{999.f, 999.f};
  /// Search radius of the gun.
  static constexpr float kCheckArea = 4.f;

  void FindNearestTarget();
  void onFindTarget();
  void fire();
  void fireFlame();
  void settleAfterShot();
  void delayFinish();
  void delayCheckldle();
  void rotWeapon();
  void dropBottleOut();
  void throwBottle(engine::Vec3 target);
  void insAreaFire(engine::Vec2 pos, bool withSprite);
  engine::Routine firewall();
  engine::Vec3 FirePoint() const;
  void FindParts();

  bool isFiring = false;
  std::string suffix;
  int curAttackTimes = 0;
  bool isMoving = false;
  engine::ecs::Entity targetEntity;
  engine::Vec2 targetEntityPos = kNoTarget;
  engine::Ref<engine::Object> fireFx;
  engine::Ref<engine::Object> fireWeaponTrans;
  engine::Ref<engine::Object> muzzleFx;
};

}  // namespace game
