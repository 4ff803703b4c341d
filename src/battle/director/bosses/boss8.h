// The light-ball boss: it creeps after the hero while four light balls circle it, and at 80 % health it arms four
// more that spiral outward from it. Its own attacks are only the summoning of the balls.
#pragma once

#include <array>

#include "battle/director/bosses/boss_base.h"
#include "engine/core/fields.h"
#include "engine/tween/tween.h"

namespace game {

class Boss8 : public BossBase {
 public:
  /// 1 until the health threshold, then 2.
  int curStage = 1;
  /// The newest chase. An older one walks on to the end it last had; the steps of either re-aim only this one.
  engine::TweenOf<engine::Vec2> moveTc;
  /// Holds the first balls; follows the boss, loose from its facing, and turns a degree a frame.
  engine::Ref<engine::Object> group;
  std::array<engine::Ref<engine::Object>, 4> fireGroup1;
  std::array<engine::Ref<engine::Object>, 4> fireGroup2;
  FIELDS(group, fireGroup1, fireGroup2)

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  void Dead() override;
  void normalAttack();
  void move();
  void insFireball(int lv, int index);

 private:
  void Update() override;
  /// A step of chase number `chase`: the boss faces the hero and the newest chase turns to where the hero stands
  /// now, unless that chase has just arrived.
  void ReAim(int chase);

  /// Chases started; the newest is `moveTc`.
  int chases = 0;
  /// Where `moveTc` was last aimed.
  engine::Vec2 moveEnd{};
};

}  // namespace game
