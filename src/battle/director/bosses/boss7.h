// The raging ogre: it creeps after the hero firing a turning cross of four bullets. At half health it flies into a
// rage: the fight pauses while it walks to the arena's middle, raises a hexagonal stage and pulls the hero onto it;
// from then on the hero is kept on the stage and the boss fires its cross five times a second and a fan of three
// petrifying bullets every five seconds, until it dies.
#pragma once

#include <array>

#include "battle/director/bosses/boss_base.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace game {

class Boss7 : public BossBase {
 public:
  /// The arms of the cross, in degrees.
  std::array<float, 4> rotZ{0.f, 90.f, 180.f, 270.f};
  /// Turn added to every arm: 2.5 degrees more each cross, kept below 360.
  float curRot = 0.f;
  bool rageSwitch = false;
  engine::TweenHandle moveTc;
  engine::TweenHandle rageTc;
  /// Seconds since the last cross.
  float fireTime = 0.f;
  /// Seconds since the last fan; the chase counts too.
  float fireTime2 = 0.f;
  /// The hexagonal stage.
  engine::Ref<engine::Object> stageFx;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  /// The shake, then the rage test, which sees the health of the hit before.
  void BeHit() override;
  /// Only counts; no step calls it.
  void Attack() override;
  /// Ends the rage: the stage, the firing and the confinement go, and the hero is its own again.
  void Dead() override;
  void check();

  void normalAttack();
  void rageShow();
  void rageAttack();
  void rageFire();
  void fireNormal();
  void fireSpecial();

 private:
  void PullHero(engine::Vec3 target);
  /// The hero moves, fires and can be hurt again.
  static void FreeHero();
};

}  // namespace game
