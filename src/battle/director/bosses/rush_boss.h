// What the two charging bosses share. They alternate a walk to where the hero stood with an aim: for two seconds a
// red line grows from the boss toward the hero while the boss shoots twice, then the boss rushes along the last aim
// until it nears the arena's edge. Each kind gives its shot and the few steps in which the twins differ.
#pragma once

#include "battle/director/bosses/boss_base.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace game {

class RushBoss : public BossBase {
 public:
  /// The aiming line, the child "RedLine": a sprite 0.64 wide and 1 long that stands on its base.
  engine::Ref<engine::Object> spriteRenderer;
  engine::TweenOf<engine::Vec2> tc;
  engine::TweenHandle moveTc;
  engine::TweenHandle rushTc;
  /// How far inside the arena's edges a rush stops.
  float offset = 0.8f;
  /// Unit vector from the boss to the hero, refreshed while aiming; the rush follows its last value.
  engine::Vec3 direction{};

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  /// `BossBase::Dead`, then the red line goes.
  void Dead() override;
  /// One shot of the aim, run by name twice: at its start and a second later.
  virtual void fire() = 0;
  void rushSkill();
  void rushFinish();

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
  void TurnLine();
  void SetLineSize(engine::Vec2 size);
  engine::Vec2 LineSize() const;
  void PutLineBack();

  /// The red line's rest place on the boss.
  engine::Vec3 lineRest{};
};

}  // namespace game
