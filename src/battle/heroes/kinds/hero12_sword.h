// One sword of the blade dancer's ring. It rests on its slot while the ring turns; sent out, it sweeps a spinning
// arc and comes back, or, evolved, strikes a point and returns. Its hit entity follows it from its first showing on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace game {

class Hero12Sword : public engine::Behaviour {
 public:
  /// The flash played each time it takes its place: a template by name.
  std::string FxShow = "Fx/FX_J012_show";
  FIELDS(FxShow)

  /// The ring's centre, its parent while it rests.
  engine::Ref<engine::Object> bindingModel;
  /// On a flight.
  bool IsAkting = false;
  /// In the ring, from its first showing on.
  bool IsShow = false;

  /// The plain look below level 6, the evolved one from it on.
  void ShowFx(int lv);
  /// Its hit takes the hero's damage of now.
  void UpLevel();
  /// The evolved flight: out, to `targetPos` in the world, and back; a sweep while nothing has been seen.
  void LaunchAtk(engine::Vec2 targetPos);
  /// The sweep, in the ring's space: out to 3 units, a half-turn along a short arc, and back.
  void LaunchAtk();
  engine::ecs::Entity HitEntity() const { return _entity; }

  /// `segmentNum` points of the bend from `start` to `end`, its control pushed `centerCtl` outwards.
  static std::vector<engine::Vec3> Path(engine::Vec3 start, engine::Vec3 end, float centerCtl, int segmentNum);
  static engine::Vec3 GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);
  /// A unit vector at right angles to `dir` in the plane.
  static engine::Vec3 GetVerticalDir(engine::Vec3 dir);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void Update() override;

 private:
  void InsFx();
  /// Turns it to point along `toward` (a world direction).
  void PointAlong(engine::Vec2 toward);
  void Sweep();
  void Return(float hideWithin, bool reattach);
  void Rest();

  bool IsFrist = true;
  engine::ecs::Entity _entity;
  engine::Ref<engine::Object> Fx1, Fx6;
  engine::Tween TeMove;
};

/// One slot of the ring: it starts `Index` x 30 degrees round the centre, turns a degree a frame, and holds its
/// sword on it while the sword rests.
class Hero12Pos : public engine::Behaviour {
 public:
  int Index = 0;
  FIELDS(Index)

  engine::Ref<Hero12Sword> BindSword;
  engine::Ref<engine::Object> bindingModel;

 protected:
  void OnStart() override;
  void Update() override;
};

}  // namespace game
