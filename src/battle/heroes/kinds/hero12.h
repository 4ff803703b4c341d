// The blade dancer: a ring of up to twelve swords turns about it, each carrying its own hit. Each attack sends
// the ring's swords out one after another, to sweep a spinning arc and come back, or, evolved, to strike the
// nearest enemy and return. Its skill lays an 8-s sword field where it stands.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/routine.h"

namespace game {

class Hero12Sword;

class Hero12 : public HeroBase {
 public:
  /// The sword field's look: a template by name.
  std::string FxSkill = "Fx/FX_S012_field";
  FIELDS(armor, FxSkill)

  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  /// Swords in the ring: 2 a level and 2 more, all twelve when evolved.
  static int SwordsCount(int weaponLv);
  const std::vector<engine::Ref<Hero12Sword>>& Swords() const { return allSwords; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  void findNearestTarget();
  void ShowRing();
  engine::Routine IELaunchAtk(int count);
  engine::Routine Skill();

  /// In slot order.
  std::vector<engine::Ref<Hero12Sword>> allSwords;
  int swordsCount = 0;
  engine::ecs::Entity targetEntity;
  engine::Vec2 targetEntityPos{999.f, 999.f};
  engine::Ref<engine::Object> FxFire;
  bool IsUseKill = false;
  engine::Vec3 SkillPos{};
};

}  // namespace game
