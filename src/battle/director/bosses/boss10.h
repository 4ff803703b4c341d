// The blade boss: it stands below the top of the arena and fills the arena with flying blades. Two skills take turns
// sending waves of five blades across; at 60 % health a blade is set loose that follows the hero, and at 30 % one
// that aims with a red line and rushes across the arena, over and over.
#pragma once

#include <memory>
#include <vector>

#include "battle/director/bosses/boss_base.h"
#include "battle/director/bosses/red_line_rush.h"
#include "battle/director/bosses/skill_gate.h"
#include "engine/core/fields.h"
#include "engine/scene/routine.h"

namespace game {

class Boss10 : public BossBase {
 public:
  /// The blade every flying blade is a copy of, with its child "RedLine"; hidden in the boss.
  engine::Ref<engine::Object> WeaponPre;
  engine::Ref<engine::Object> PassiveSkillObj1;
  engine::Ref<engine::Object> PassiveSkillObj2;
  /// The two waves take turns, one at a time.
  SkillGate skills;
  /// The wave blades in flight.
  std::vector<engine::Ref<engine::Object>> allInsWeapon;
  bool isUsePS1 = false;
  bool isUsePS2 = false;
  FIELDS(WeaponPre)

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void BeHit() override;
  void Dead() override;
  void Skill1();
  void Skill2();
  void PassiveSkill1();
  void PassiveSkill2();
  void PassiveSkill2Atk();
  void rushSkill();
  /// The aim and rush of the second loose blade; null until it is loose.
  RedLineRush* Rusher() const { return rusher.get(); }

 private:
  void Update() override;
  /// A wave of five blades; `kind` 1 crosses and comes back, 2 crosses three times, lower each time.
  engine::Routine Wave(int kind);
  /// A shown copy of the blade at a point, spinning.
  engine::Object& MakeBlade(engine::Vec3 at);
  /// A blade's passes, one after another; it is gone after the last.
  void Fly(engine::Ref<engine::Object> blade, std::vector<engine::Vec2> stops, std::vector<float> turns,
           std::vector<float> facings, float seconds, std::size_t leg);
  static engine::Vec3 RandomPlace();
  static void FaceHero(engine::Object& blade, float sign);

  std::unique_ptr<RedLineRush> rusher;
};

}  // namespace game
