// The laser hero: bursts of laser shots at the nearest enemy, two a level, and a beam held from the hero along the
// stick for the skill's length, reaching as far as the enemy it points at; with its card the beam's end shoots too.
#pragma once

#include <string>

#include "battle/heroes/hero_base.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/routine.h"

namespace game {

class Hero7 : public HeroBase {
 public:
  /// The shot's look below level 6 and at it, the beam and its burning end: templates by name.
  std::string Fx1 = "Fx/FX_J007_atk_1";
  std::string Fx2 = "Fx/FX_J007_atk_2";
  std::string Fx3 = "Fx/FX_S007_beam";
  std::string Fx3_1 = "Fx/FX_S007_beam_end";
  FIELDS(armor, Fx1, Fx2, Fx3, Fx3_1)

  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;

  /// The beam's turn along `v`, in degrees, as the hero's child: the heading of `v`, negated when the hero is
  /// mirrored.
  float Angle(engine::Vec2 v) const;
  /// How far the beam reaches, as a share of its 6-unit length: 2, or 0.13 of the distance to the enemy pointed at.
  float BeamLength() const;
  engine::Vec2 DirEntityPos() const { return dirEntityPos; }

 protected:
  void OnStart() override;

 private:
  static constexpr engine::Vec2 kNoTarget{999.f, 999.f};

  void findNearestTarget();
  void findNearestSkillTarget(engine::Vec2 skillPos, engine::Vec2 dir);
  void shoot(engine::Vec3 from, engine::Vec2 to);
  engine::Routine IEAtk(int atkCount);
  engine::Routine IESkill(float keepTime, engine::Ref<engine::Object> fx);
  engine::Routine IELaserNormalAtk(float time);

  engine::ecs::Entity targetEntity;
  engine::Vec2 targetEntityPos = kNoTarget;
  engine::ecs::Entity targetSkillEntity;
  engine::Vec2 targetSkillEntityPos = kNoTarget;
  engine::ecs::Entity dirEntity;
  engine::Vec2 dirEntityPos = kNoTarget;
  /// Put on every laser entity's place.
  engine::Ref<engine::Object> Fx4;
  engine::Ref<engine::Object> skillFx, skillFxHit, skillHit;
};

}  // namespace game
