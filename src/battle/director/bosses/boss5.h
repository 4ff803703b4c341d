// The summoner boss: it walks to where the hero stood, summons eight monsters on a ring around the arena's middle,
// then fires six homing bullets over six seconds, and over again.
#pragma once

#include <vector>

#include "battle/director/bosses/boss_base.h"
#include "engine/tween/tween.h"

namespace game {

class Boss5 : public BossBase {
 public:
  engine::TweenHandle moveTc;
  /// The summoning points of the last summon.
  std::vector<engine::Vec3> insPos;
  /// The next summoning point to fill.
  int index = 0;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  void Dead() override;
  void fire();
  void delayIdle();
  void delaySummer();
  void OnSummerFinish(engine::animation::TrackEntry& trackEntry);
  /// A point on the ring of radius 2.5 around the arena's middle.
  static engine::Vec3 GetNormalPoint();
};

}  // namespace game
