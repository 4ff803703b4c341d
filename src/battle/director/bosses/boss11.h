// The laser sentinel: it stays at the top of the arena behind a wide hit box and fires beams: three standing
// columns around the hero, or a pair that sweep the arena, one across and one up or down. Two timers offer the two
// skills; one starts only when neither runs, the columns at most three times in a row, the sweep at most twice.
#pragma once

#include <vector>

#include "battle/director/bosses/boss_base.h"
#include "battle/director/bosses/skill_gate.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace game {

class Boss11 : public BossBase {
 public:
  /// The standing beam's template.
  engine::Ref<engine::Object> fx1;
  /// The sweeping beam's template.
  engine::Ref<engine::Object> fx2;
  FIELDS(fx1, fx2)
  /// Every beam made so far.
  std::vector<engine::Ref<engine::Object>> allFxs;
  /// The columns and the sweep take turns, one at a time.
  SkillGate skills;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  /// The death effect, then every beam still on the field goes, and what it hurts with it.
  void onDeadFinish(engine::animation::TrackEntry& trackEntry) override;
  void Skill1();
  void Skill2();
  void ResetIdle();
  void SetSkill2False();

 private:
  engine::Routine IESkill1();
  /// A copy of a beam template at a point, shown and kept in `allFxs`.
  engine::Object& Beam(const engine::Ref<engine::Object>& look, engine::Vec3 at);
  void PlaySkill();
  /// Every beam still on the field, the last made first; their lasers go with them.
  void RemoveBeams();
};

}  // namespace game
