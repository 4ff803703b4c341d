// One of the tinker's twelve drones: it bobs beside the hero, darts after it when it walks and shoots the nearest
// enemy in reach on a timer of its own; in the skill it joins a ring that circles the hero.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace game {

class Hero3;

class PlaneBase : public engine::Behaviour {
 public:
  /// Puts the drone in service at weapon level `lv`: shown, following and shooting.
  void LaunchPlane(int id, int lv);
  /// Follows the hero unless a follow is under way.
  void FollowTarget();
  /// The evolved drones: their yellow bullets, and a shot at once.
  void ChangeAttackDist();
  /// Onto the skill's ring, at place `index` of twelve.
  void ARoundFire(bool isMaxLv, int index);
  /// Off the ring, back in service.
  void StopAroundFire();
  /// Off the ring and out of sight.
  void DisablePlane();
  void SetLv(int level) { lv = level; }

  int Id() const { return id; }
  int Lv() const { return lv; }
  bool IsRoundAttack() const { return isRoundAttack; }
  /// Shooting on a timer.
  bool Firing() const { return IsScheduled("fire"); }
  int FireIndex() const { return curFireIndex; }
  float RotOffset = 0.1f;

 protected:
  void OnShow() override;
  void OnStart() override;
  void Update() override;

 private:
  void SetUp();
  void fire();
  void round();
  void floating();
  void moveToTarget();
  void FindNearestTarget();
  void insPoint();
  /// The point beside the hero that the drone keeps to.
  engine::Vec3 Post() const;
  /// Its place on the skill's ring now.
  engine::Vec3 RingPlace() const;
  Hero3* hero() const;

  /// The hero it follows, and its place beside it, from the template.
  engine::Ref<engine::Object> target;
  engine::Vec3 offset{};
  engine::Tween floatingTC;
  engine::TweenOf<engine::Vec2> targetTC;
  bool isMoving = false;
  engine::ecs::Entity targetEntity;
  engine::Vec3 targetPos{};
  int curFireIndex = 0;
  bool init = false;
  /// Detached from the hero: it moves in the world on its own.
  bool detached = false;
  bool isRoundAttack = false;
  int id = 0;
  /// The bullet's look under "Fx/".
  std::string fxName = "FX_feixing_hong";
  int lv = 0;
  /// Seconds between shots: the drone row's cooldown.
  float fireRate = 0.5f;
  float checkArea = 3.5f;
  /// (999, 999) for no target.
  engine::Vec2 TargetEntityPos{999.f, 999.f};
  mutable engine::Ref<Hero3> hero3;
};

}  // namespace game
