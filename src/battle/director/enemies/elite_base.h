// An elite: a strong monster whose picture, movement and reactions are a scene object, and whose body in the hit
// tests is an enemy entity that follows it. The object chases and faces the hero; when the entity dies, or is gone,
// the object plays its death and leaves a chest.
#pragma once

#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine::animation {
class Skeleton;
}

namespace game {

class EliteBase : public engine::Behaviour {
 public:
  /// Set once by `Dead`; everything below stops on it.
  bool isDead = false;
  engine::Ref<engine::animation::Skeleton> spin;
  /// Table speed: the elite moves `spd` x 0.02 units a second.
  float spd = 0.f;
  /// The running half of the hit flash.
  engine::TweenHandle tc;
  engine::ecs::Entity entity;
  /// The running dash of the dashing kind.
  engine::TweenHandle tcMove;
  /// Whether the steady chase runs.
  bool normalMoveSwitch = true;

  bool IsDead() const { return isDead; }

  /// Takes its speed and entity, then starts its attack.
  virtual void Init(float speed, engine::ecs::Entity body);
  virtual void AttackLogic();
  /// A white flash; nothing in the battle calls it.
  virtual void BeHit();
  /// Plays "Die", then drops a chest of one prize and goes. Runs once.
  virtual void Dead();
  /// Makes its entity immune to weapon hits, or not, unless it is dead.
  void controlBossInviable(bool flag);

 protected:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  static constexpr float kSpeedScale = 0.02f;

 private:
  void SetFlash(float amount);
};

}  // namespace game
