/*
 * Runs the dash as a loop that feeds itself: AttackLogic aims once at the hero's position, the end
 * of the walk animation stops the dash, and a timer calls AttackLogic again after the rest. The
 * other kinds registered here keep the base behaviour.
 */
#include "battle/director/enemies/elite1.h"

#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(Elite1);
REGISTER_BEHAVIOUR(Elite2);
REGISTER_BEHAVIOUR(Elite3);
REGISTER_BEHAVIOUR(Elite4);
REGISTER_BEHAVIOUR(Elite5);
REGISTER_BEHAVIOUR(Elite6);

namespace {
constexpr float kDashDelay = 0.2f;
}

void Elite1::AttackLogic() {
  // The steady chase never resumes for this kind.
  normalMoveSwitch = false;
  // The timer set after the last dash can still fire while the death plays.
  if (isDead) return;
  controlBossInviable(true);
  const engine::Vec3 hero = HeroManager::POS();
  tcMove =
      engine::tween::Move(transform(), engine::Vec2{hero.x, hero.y}, spd * kSpeedScale).SpeedBased().Delay(kDashDelay);
  if (!spin) return;
  // The dash lasts one play of the walk.
  spin->SetAnimation(0, "Move", false).OnComplete({this, [this] {
                                                     if (isDead) return;
                                                     // The end of the walk stops the dash even when it is
                                                     // short of its target.
                                                     tcMove.Kill();
                                                     CallAfter("AttackLogic", stopTime, &Elite1::AttackLogic);
                                                     controlBossInviable(false);
                                                   }});
}

}  // namespace game
