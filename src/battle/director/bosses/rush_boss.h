// What the two charging bosses share. They alternate a walk to where the hero stood with an aim: for two seconds a
// red line grows from the boss toward the hero while the boss shoots twice, then the boss rushes along the last aim
// until it nears the arena's edge. Each kind gives its shot and the few steps in which the twins differ.
#pragma once

#include <memory>

#include "battle/director/bosses/boss_base.h"
#include "battle/director/bosses/red_line_rush.h"
#include "engine/tween/tween.h"

namespace game {

class RushBoss : public BossBase {
 public:
  engine::TweenHandle moveTc;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  /// `BossBase::Dead`, then the red line goes. A rush under way is not stopped: the dying boss slides on until an
  /// edge or its removal.
  void Dead() override;
  /// One shot of the aim, run by name twice: at its start and a second later.
  virtual void fire() = 0;
  void rushSkill();
  void rushFinish();
  /// The aim and the rush; null before `Init`.
  RedLineRush* Rusher() const { return rusher.get(); }

 protected:
  /// The boss readies itself when the aim begins.
  virtual void OnAimStart() {}
  /// The clip of the rush starts even on a dying boss, where "Die" keeps it from playing.
  virtual void OnRushStart() = 0;
  /// After a rush: the next move, at once or after a rest.
  virtual void AfterRush() = 0;
  /// At the end of a walk: the next move.
  virtual void AfterWalk() = 0;

 private:
  void Aim();
  void Walk();

  std::unique_ptr<RedLineRush> rusher;
};

}  // namespace game
